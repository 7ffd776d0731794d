#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

// The lobby's automatic pop-up chain as plain rules: from what the player has and has seen to the
// one window the lobby opens next. The first rule that holds wins; the lobby opens that window
// and asks again when the window leads on.
namespace PopupChain {

// What the chain looks at when the lobby comes up or a tutorial or window hands back to it.
struct ChainState {
    int32_t level = 0;
    bool spinTaught = false;         // the wheel's tutorial was played
    bool spinTeachReady = false;     // the wheel's tutorial can run now (not yet this visit)
    bool levelUp = false;            // a level-up waits to be shown
    bool buildingsToReveal = false;  // buildings finished in the last round wait to be shown
    bool cityToUnlock = false;       // the next city waits to be unlocked
    bool newModeWaiting = false;     // the last round opened a mode not yet introduced
    bool vipHeld = false;            // the month bonus or the month fund is held
    bool vipClaimedToday = false;
    bool fromConversation = false;  // back from a host's conversation
    bool calendarClaimed = false;   // today's calendar reward is taken
    bool fromSettlement = false;    // back from a round's results
    int32_t fightLevel = -1;        // the city of the last round; negative for none
    int32_t summerShowings = 0;     // how often the summer offer came by itself
    bool summerBought = false;
};

// The windows of the chain, in the order their rules are tried.
enum class Popup {
    SpinTeach,       // the wheel's tutorial (the player gets a ticket if out of them)
    LevelUp,         // the level-up window, then the buildings or the new city
    BuildingReveal,  // the celebration of the finished buildings
    NewCity,         // the next city's unlock
    NewModeTeach,    // the introduction of a newly opened mode
    VipBonus,        // the VIP day bonus, then the calendar
    Calendar,        // the daily calendar, then the summer offer or the event news
    FocusOnly,       // nothing opens: the map centres on the current city
    SummerOffer,     // the summer offer, twice at most by itself
    DailyOffers,     // the map centres on the last round's city and the daily offers follow
    EventNews,       // the news of the running event
    None,            // nothing more opens
};

// The next window of the whole chain, for a player of level three or more and after a
// tutorial.
Popup next(const ChainState& state);
// The window a returning player meets on entering the lobby: below level three only the
// level-up and the map's own events come.
Popup atEntry(const ChainState& state);
// What follows the level-up window: the buildings, the new city, or nothing.
Popup afterLevelUp(const ChainState& state);
// What follows the buildings' celebration: the new city, or nothing.
Popup afterBuildingReveal(const ChainState& state);
// What follows the VIP day bonus: the calendar while today's reward is not taken, or nothing.
Popup afterVipBonus(const ChainState& state);
// What follows the calendar: the summer offer while it is due, else the running event's news.
Popup afterCalendar(const ChainState& state);
// The summer offer comes by itself twice, while it is not bought.
bool summerOfferDue(int32_t showings, bool bought);

// The VIP day bonus counts the days it was claimed on; analytics hears the day's number.
constexpr const char* kVipEvent = "VIP_rewards";
struct VipDay {
    int32_t count = 0;  // the days counted, this one with them
    std::string param;  // the analytics parameter naming the day
};
VipDay countVipDay(int32_t counted);

// The daily offers that close the chain.
struct DailyState {
    bool followed = false;             // the player follows the page already
    bool followOfferThisVisit = true;  // the follow offer has not come in this visit
    int32_t followOffersLeft = 0;      // how many more times the follow offer may come today
    bool holidayDue = false;           // a holiday pack is due and no window is open
    int32_t mapGiftInterval = 0;       // results seen since the last map gift
    bool seasonGiftDue = false;        // a progress gift is in its season and no window is open
};

enum class DailyPopup {
    None,
    FollowOffer,   // the offer to follow the game's page
    HolidayOffer,  // the holiday pack of the day
    SeasonGift,    // the progress gift of the season
    WeekendGift,   // on a weekend the map gift is the weekend gift
    MapGift,       // the next gift of the rotation
};

// Results seen between two map gifts.
constexpr int32_t kMapGiftInterval = 4;

// The daily offer to open now; the day of the week comes from the clock.
DailyPopup nextDaily(const DailyState& state, engine::DateTime now);

// The weekend and the map gift open from the chain; opening either starts the count of results
// to the next map gift over. Any other pop-up opens no gift and leaves the count.
struct DailyGift {
    bool opens = false;
    int32_t mapGiftInterval = 0;  // the count once the gift opened
};
DailyGift openDailyGift(DailyPopup popup, int32_t mapGiftInterval);

}  // namespace PopupChain
