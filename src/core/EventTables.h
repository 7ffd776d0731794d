#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardStruct.h"
#include "engine/base/OrderedMap.h"

// Rows of the event tables: "ActiveEventData", "activityUI" (read as event looks and as
// albums), "scoreReward", "eventreward", "tradeEventData" and "collectionUI".

// How an event row opens (what its two switch texts mean); any other value keeps it closed.
enum OpenType : int {
    Open_None = -1,
    Open_Level = 0,        // a player level and the days the event stays open
    Open_Time = 1,         // a start and an end date
    Open_AfterAcitve = 2,  // another row's id and the days after that row's end date
    Open_Loop = 3,         // a start date and the length of one turn in days
    Open_Max = 4,
};

// One event of the schedule (shared record).
struct ActiveEventData {
    int m_id = 0;
    OpenType m_openType = Open_Level;
    int m_openLevel = 0;  // priority: the lowest open value below 999 is current
    int m_dataId = 0;     // event kind, also the page id of its "activityUI" page
    std::array<std::string, 2> m_switchTime;  // the open rule's two parameters, as written
    std::array<int, 2> m_markRange{};         // fewest and most event marks per card
};

using ActiveEventDataMap = engine::OrderedMap<int, std::shared_ptr<ActiveEventData>>;

// A "Data" element of an event page (value record).
struct ActiveData {
    int m_id = 0;
    int m_rate = 0;
    int m_count = 0;
    std::string m_infoPic;
    std::string m_getPic;
};

// A box of an event round (value record).
struct ActiveInfo {
    int m_id = 0;
    int m_count = 0;  // price in event pieces
    std::string m_infoPic;
    std::string m_getPic;
    RewardList m_reward;
    std::vector<ActiveData> m_data;
};

// A round of an event page (value record).
struct ActiveItem {
    int m_id = 0;
    int m_cost = 0;
    RewardList m_reward;  // the round prize
    std::vector<ActiveInfo> m_info;
};

// The looks and rounds of one event kind (shared record).
struct ActiveEventsUIData {
    int m_id = 0;  // the event kind
    std::string m_icon;
    std::string m_popIcon;
    std::string m_music;
    std::string m_bgIcon;
    std::string m_itemIcon;
    std::string m_gameItemIcon;  // sprite of the event mark on the cards
    std::string m_underPrefab;
    std::string m_topPrefab;
    std::string m_middlePrefab;
    int m_activityItemID = 0;
    std::string m_effPrefab;
    std::string m_helpIcon;     // no attribute: always empty
    std::string m_closeIcon;    // no attribute: always empty
    std::string m_receiveIcon;  // no attribute: always empty
    std::vector<ActiveItem> m_item;
};

using ActiveEventUIDataMap = engine::OrderedMap<int, std::shared_ptr<ActiveEventsUIData>>;

// Album reading of "activityUI" (shared records).
struct CollectionActivityItemData {
    int id = 0;
    int targetNum = 0;
    int rate = 0;
    std::string icon_collection;
    std::string collect_complete;
};

struct CollectionActivityPageData {
    int id = 0;
    engine::OrderedMap<int, std::shared_ptr<CollectionActivityItemData>> ItemDatas;
    engine::OrderedMap<int, int> rewardPageDic;
};

struct CollectionActivityData {
    int id = 0;  // album item id, the key
    engine::OrderedMap<int, int> rewardDic;
    engine::OrderedMap<int, int> openBoxCostDic;  // one entry: id to the Item's "openBox"
    engine::OrderedMap<int, std::shared_ptr<CollectionActivityPageData>> pageDIc;
    std::string entrance;
    std::string banner;
    std::string bgmusic;
    std::string background;
    std::string item1;
    std::string item2;
};

using CollectionActivityDataMap = engine::OrderedMap<int, std::shared_ptr<CollectionActivityData>>;

// A point milestone of a progress feature (shared record).
struct ScoreReward {
    int m_id = 0;
    int m_activeId = 0;  // the feature that owns the milestone
    int m_count = 0;     // points needed
    RewardList m_rewards;
};

using ScoreRewardMap = engine::OrderedMap<int, std::shared_ptr<ScoreReward>>;

// One step of the beer festival's reward track (shared record).
struct HolidayReward {
    int m_id = 0;
    int m_count = 0;  // beers needed
    std::vector<int> m_freeList;
    std::vector<int> m_freeNum;
    std::vector<int> m_payList;
    std::vector<int> m_payNum;
};

using HolidayRewardMap = engine::OrderedMap<int, std::shared_ptr<HolidayReward>>;

// "tradeEventData" (shared records; loaded, read by nothing).
struct TradeItemData {
    int m_id = 0;
    std::vector<int> m_count;
    engine::OrderedMap<int, std::vector<int>> m_rewardIdsDic;
    engine::OrderedMap<int, std::vector<int>> m_rewardNumsDic;
};

struct TradeEventData {
    int m_id = 0;
    std::string m_picPath;
    std::string m_bg;
    std::string m_boardBg;
    std::string m_infoBg;
    std::string m_rewardBg;
    std::string m_icon;
    std::vector<std::string> m_gradeIcon;
    std::string m_giftIcon;
    std::string m_markIcon;
    std::string m_decorBack;
    std::string m_decorFront;
    std::vector<std::shared_ptr<TradeItemData>> m_itemData;
};

using TradeEventDataMap = engine::OrderedMap<int, std::shared_ptr<TradeEventData>>;

// "collectionUI" (shared records; its reader has no caller).
using IconNameMap = engine::OrderedMap<std::string, std::string>;

struct CollectionActivityUIItem {
    int itemId = 0;
    IconNameMap iconName;
};

struct CollectionActivityUIPage {
    int pageId = 0;
    IconNameMap iconName;
    engine::OrderedMap<int, int> rewardDic;
    engine::OrderedMap<int, std::shared_ptr<CollectionActivityUIItem>> itemUI;
};

struct CollectionActivityUI {
    int id = 0;
    IconNameMap iconName;
    engine::OrderedMap<int, int> rewardDic;
    engine::OrderedMap<int, std::shared_ptr<CollectionActivityUIPage>> pageUI;
    std::string prefabTop;
    std::string prefabBottom;
    std::string giftIcon;
};

using CollectionActivityUIMap = engine::OrderedMap<int, std::shared_ptr<CollectionActivityUI>>;
