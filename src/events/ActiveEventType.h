#pragma once

// The timed event kinds. A kind is also the key of the event's look row in "activityUI".
enum ActiveEventType : int {
    Active_None = -1,
    Active_Trade_Hallo = 0,
    Active_Collect_Pet = 1,
    Active_Trade_Thanks = 2,
    Active_Collect_Merry = 3,
    Active_Collect_Pet2 = 4,
    Active_Collect_Labor = 5,
    Active_Trade_Thanks2 = 6,
    Active_Trade_Thanks3 = 7,
    Active_Trade_Thanks4 = 8,
    Active_Trade_Patrick = 9,
    Active_Trade_Summer = 10,
    Active_Trade_Journey = 11,
    BlackFriday = 101,
    TurnTable = 102,
    WeekGift = 103,
    Christmas2022 = 104,
    Easter2023 = 105,
    Active_Max = 106,
};
