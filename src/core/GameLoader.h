#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameData.h"

namespace zub::Common {

// Reads the configuration tables ("xmlData/<table>") into GameData once per run.
//
// A table that cannot be read stops the load at its failing row: the tables before it are
// complete, the failing table keeps the rows before that row and the later ones stay empty. No
// operation throws; each returns false and hands back the error text, which names the table, the
// row and the attribute, and is also written to the error log.
class GameLoader {
  public:
    GameLoader() = default;

    // Sets the start-up flag and the save path, reads the 28 tables in order, then creates the
    // analytics object and registers the bus keys. Meant to run once: it clears nothing, so a
    // second call fails on the first repeated room.
    static bool initData(std::string* error = nullptr);

    // The table each of its 28 steps reads, in their order ("xmlData/<table>"). The albums read
    // the event looks' table again: the load reads that resource once and keeps it for them.
    static std::vector<std::string> tableOrder();

    // The iPhone build reads its offers from "shopNew_ios"; set to read them on another host.
    static bool useIosShop;

    // One parser per table; each adds the table's rows to the given member.
    static bool ParserLevelData(LevelDataMap& data, std::string* error = nullptr);
    static bool ParseCollectData(CollectDataMap& data, std::string* error = nullptr);
    static bool ParseCollectReward(CollectRewardMap& data, std::string* error = nullptr);
    static bool ParserShop(ShopDataMap& data, std::string* error = nullptr);
    static bool ParseDailyRewardData(std::vector<dailyRewardData>& data,
                                     std::string* error = nullptr);
    static bool ParseSpinBonus(std::vector<spinBonusReward>& data, std::string* error = nullptr);
    static bool ParseSlotsProList(std::vector<slotProbility>& data, std::string* error = nullptr);
    static bool ParseLevelUpRewards(std::vector<LevelUpReward>& data, std::string* error = nullptr);
    static bool ParseShopList(ShopItemMap& data, std::string* error = nullptr);
    static bool ParseRewardTable(RewardTableMap& data, std::string* error = nullptr);
    static bool ParserLeftBingo(LeftBingoMap& data, std::string* error = nullptr);
    static bool ParserPlayCountToRandom(PlayCountToRandomMap& data, std::string* error = nullptr);
    static bool ParserUIResources(UIResourceMap& data, std::string* error = nullptr);
    static bool ParserRobotName(RobotNameMap& data, std::string* error = nullptr);
    static bool ParserPuzzleReward(PuzzleRewardMap& data, std::string* error = nullptr);
    static bool ParserDailyTasks(TaskDataMap& data, std::string* error = nullptr);
    static bool ParserTaskKey(TaskContentMap& data, std::string* error = nullptr);
    static bool ParserPassBundle(PassBundleMap& data, std::string* error = nullptr);
    static bool ParserActiveEventData(ActiveEventDataMap& data, std::string* error = nullptr);
    static bool ParserActiveEventUIData(ActiveEventUIDataMap& data, std::string* error = nullptr);
    static bool ParserTradeActiveData(TradeEventDataMap& data, std::string* error = nullptr);
    static bool ParserScoreRewardData(ScoreRewardMap& data, std::string* error = nullptr);
    static bool ParserHolidayData(HolidayRewardMap& data, std::string* error = nullptr);
    static bool ParserHolidayBallRules(PlayCountToRandomMap& data, std::string* error = nullptr);
    static bool ParserOnlineTIme(OnlineTimeDataMap& data, std::string* error = nullptr);
    // Empties the member first.
    static bool ParserDailyFreeGift(DailyFreeGiftMap& data, std::string* error = nullptr);
    static bool ParserFBFansData(FacebookFansMap& data, std::string* error = nullptr);

    // The albums of the "activityUI" pages whose id is dataid; an album item already in the map
    // is replaced in its place, the others stay.
    static bool ParserCollectionActivityData(CollectionActivityDataMap& dictionary, int dataid,
                                             std::string* error = nullptr);
    // The "collectionUI" looks of the collections whose id is dataid.
    static bool ParserCollectionActivityUI(CollectionActivityUIMap& dictionary, int dataid,
                                           std::string* error = nullptr);

    // The shop table resource of this host: "shopNew_ios" on an iPhone, else "shopNew".
    static std::string shopListTableName();
};

}  // namespace zub::Common
