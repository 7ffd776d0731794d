#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/base/OrderedMap.h"

// Rows of the room and round tables: "level" (with its "Newmode" variants), "ballsline",
// "event_ballsline", "leftbingo", "UIresource" and "robotname".

// One treasure-mode variant of a room (value record).
struct NewModeConfig {
    int m_id = 0;
    GameMode m_mode = GameMode_normal;
    std::vector<std::string> m_icons;      // collectible sprites, one per kind
    std::vector<std::string> m_openIcons;  // empty when "collectItem" has one group
    int m_maxBingo = 0;
    std::vector<int> m_group;
    std::vector<float> ballSpeed;
    int mPrice = 0;
    std::vector<int> mCollectId;
    int mRewardMoney = 0;
    int cardType = 0;
    std::string music;
    int voice = 0;
    float ratio = 0;
    int maxCollectNum = 0;
    int minCollectNum = 0;
};

using NewModeConfigMap = engine::OrderedMap<int, NewModeConfig>;

// One room (value record).
struct levelData {
    int mId = 0;
    int mPrice = 0;
    int mLevel = 0;               // player level that opens the room
    std::vector<int> mCollectId;  // collection item indices of the room's city
    int mRewardMoney = 0;
    std::vector<float> ballSpeed;  // ball intervals for one, two and four cards
    int leftbingo = 0;             // the room's bingo count
    std::vector<int> group;        // ball groups the round picks one from
    int cardType = 0;              // key of the UIResource row of the round's look
    std::string music;
    int voice = 0;
    int autoBingo = 0;   // no attribute: always 0
    int multibingo = 0;  // no attribute: always 0
    float ratio = 0;
    // Absent (not empty) when the row has no "Newmode" child.
    std::optional<NewModeConfigMap> m_newModeData;
};

using LevelDataMap = engine::OrderedMap<int, levelData>;

// A scripted or weighted draw rule (shared record).
struct PlayCountToRandom {
    int ID = 0;
    int level = 0;  // room id
    int times = 0;
    std::vector<int> cardList1;  // for one card
    std::vector<int> cardList2;  // for two cards
    std::vector<int> cardList3;  // for four cards
    float rate = 0;
    std::vector<int> mGroupId;
};

using PlayCountToRandomMap = engine::OrderedMap<int, std::shared_ptr<PlayCountToRandom>>;

// Rival bingo chances after one ball (shared record).
struct LeftBingo {
    int ID = 0;
    int balls = 0;
    int Times = 0;
    float Rate = 0;
    float Interval = 0;
};

using LeftBingoMap = engine::OrderedMap<int, std::shared_ptr<LeftBingo>>;

// Looks of the round screen (shared record): sprite and window template names.
struct UIResource {
    int id = 0;
    std::string bg;
    std::string board;
    std::string boardPrefab;
    std::string star;
    std::string bingoButton;
    std::string check;
    std::string point;
    std::string m_topDecor;
    std::string m_underDecor;
};

using UIResourceMap = engine::OrderedMap<int, std::shared_ptr<UIResource>>;

using RobotNameMap = engine::OrderedMap<int, std::string>;
