/*
 * Fills the configuration tables of GameData in a fixed order and stops at the first one that
 * fails. Each reader opens its table, turns every row into a record attribute by attribute and
 * adds it to the container it was given. The public parse methods run one reader each inside
 * guarded, which turns an exception into a log line and a false result. initData walks the steps
 * built by loadSteps, and only when all of them succeed does it create the SDK object and register
 * the bus keys. Rows are added as they are read, so a table that fails halfway leaves its earlier
 * rows in the container.
 */
#include "core/GameLoader.h"

#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/BroadcastCenter.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/TableReader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"

namespace zub::Common {

// When true, the iPhone shop table is used on every device. It has to be set before the shop list
// is loaded, since the name is worked out at that moment.
bool GameLoader::useIosShop = false;

namespace {

// Nothing is put between the prefix and the name: with a prefix of "a/" the table "level" is
// looked up as "xmlData/a/level", so the prefix must bring its own slash.
std::string resourcePath(const std::string& table) {
    return "xmlData/" + Global::mResRoottPath + table;
}

// Opens a table by its name and root element.
struct Table : TableReader {
    // The root is given apart from the name because the two can differ: "shop" has the root
    // "Shop", and "collectionUI" has the root "UI".
    Table(const std::string& name, std::string_view root)
        : TableReader(name, resourcePath(name), root) {}
};

// Runs one table reader; a failure is logged and handed back instead of escaping.
template <class Fn>
bool guarded(std::string* error, Fn&& read) {
    // Only std::exception and types derived from it are caught here; anything else thrown by a
    // reader still reaches the caller.
    try {
        read();
        // On success the error text is left as it was, so a caller has to go by the result and not
        // by whether the string is empty.
        return true;
    } catch (const std::exception& e) {
        engine::Log::error(e.what());
        // The caller may pass null when the log line is enough.
        if (error) *error = e.what();
        return false;
    }
}

// The rows of a table, or the children of an element, with room made for them in the member
// they go to: a member that grows row by row moves its earlier rows again and again.
template <class Container>
RowRange rowsInto(const TableReader& table, std::string_view rowName, Container& data) {
    // Meant for the head of a range-based for, which evaluates the call once, so the room is made
    // before the first row is added.
    const RowRange rows = table.rows(rowName);
    // Counts on top of what is already there: a container with 10 entries and a table of 40 rows
    // gets room for 50.
    data.reserve(data.size() + rows.count());
    return rows;
}
// Does for the children nested in a row what rowsInto does for the rows of a table.
template <class Container>
RowRange childrenInto(const RowReader& element, std::string_view name, Container& data) {
    const RowRange children = element.eachChild(name);
    data.reserve(data.size() + children.count());
    return children;
}

// --- room and round tables ---

NewModeConfig readNewMode(const RowReader& el) {
    NewModeConfig m;
    m.m_id = el.wholeNumber("id");
    m.m_mode = static_cast<GameMode>(el.wholeNumber("modeId"));
    // One attribute carries up to two groups of icons. The first is read without a size test, so
    // groups has to yield at least one part even for an empty text.
    auto icons = el.groups("collectItem");
    m.m_icons = el.textListPart(icons[0]);
    // With a single group m_openIcons keeps its default value.
    if (icons.size() > 1) m.m_openIcons = el.textListPart(icons[1]);
    // Both limits of the item count come from this one attribute, the fewest first and the most
    // second.
    auto [minCount, maxCount] = el.range("placeItemNum");
    m.minCollectNum = minCount;
    m.maxCollectNum = maxCount;
    m.mPrice = el.wholeNumber("price");
    m.mCollectId = el.intList("collect");
    m.mRewardMoney = el.wholeNumber("gold");
    m.ballSpeed = el.floatList("ballSpeed");
    m.m_maxBingo = el.wholeNumber("leftbingo");
    m.m_group = el.intList("group");
    m.cardType = el.wholeNumber("cardType");
    m.music = el.text("music");
    m.voice = el.wholeNumber("voice");
    m.ratio = el.decimal("ratio");
    return m;
}

levelData readLevel(const RowReader& row) {
    levelData d;
    d.mId = row.wholeNumber("id");
    d.mPrice = row.wholeNumber("price");
    d.mLevel = row.wholeNumber("openLevel");
    d.mCollectId = row.intList("collect");
    d.mRewardMoney = row.wholeNumber("gold");
    d.ballSpeed = row.floatList("ballSpeed");
    d.leftbingo = row.wholeNumber("leftbingo");
    d.group = row.intList("group");
    d.cardType = row.wholeNumber("cardType");
    d.music = row.text("music");
    d.voice = row.wholeNumber("voice");
    d.ratio = row.decimal("ratio");
    const RowRange modes = row.eachChild("Newmode");
    // The optional is filled only if there is at least one Newmode child, so a plain room has no
    // map at all instead of an empty one.
    if (!modes.empty()) {
        // emplace returns the new map, which lets the room for all modes be made before the first
        // is added.
        d.m_newModeData.emplace().reserve(modes.count());
        for (const auto& el : modes) {
            NewModeConfig mode = readNewMode(el);
            const int id = mode.m_id;
            addByKey(*d.m_newModeData, id, std::move(mode), el, "id");
        }
    }
    return d;
}

void readLevels(LevelDataMap& data) {
    Table table("level", "Levels");
    // Counted afresh and kept only when the whole table has been read: a load again adds
    // nothing to an earlier load's counts, and a rejected load leaves them as they were.
    int cities = 0;
    // Has the type of the global itself, so the finished index can be moved over it in one step at
    // the end.
    decltype(Global::m_newGameIdDic) featured;
    int newGameIndex = 0;
    for (const auto& row : rowsInto(table, "Item", data)) {
        levelData d = readLevel(row);
        // The id is used twice after d has been moved away: as the key, and to sort the room into
        // the counts below.
        const int id = d.mId;
        addByKey(data, id, std::move(d), row, "id");
        // City rooms are counted for the map; featured rooms get a running index.
        if (id <= 99) {
            ++cities;
        } else if (id >= 102) {
            // The index counts featured rooms and has nothing to do with the id. Rows with the ids
            // 1, 2, 100, 102 and 105 give two cities and the entries 0 to 102 and 1 to 105; ids
            // 100 and 101 match neither test, so such a room is loaded but not counted.
            featured.set(newGameIndex++, id);
        }
    }
    // Reached only if no row has thrown. The rows themselves have no such protection: those added
    // to data before a failure stay in it.
    Global::mMaxLevel = cities;
    Global::m_newGameIdDic = std::move(featured);
}

// Serves both "ballsline" and "event_ballsline". One argument is enough for name and root because
// each of these tables has a root element named like itself.
void readBallRules(const std::string& tableName, PlayCountToRandomMap& data) {
    Table table(tableName, tableName);
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto r = std::make_shared<PlayCountToRandom>();
        r->ID = row.wholeNumber("ID");
        r->level = row.wholeNumber("level");
        r->times = row.wholeNumber("times");
        r->cardList1 = row.intList("card1");
        r->cardList2 = row.intList("card2");
        r->cardList3 = row.intList("card4");
        r->rate = row.decimal("rate");
        r->mGroupId = row.intList("groupId");
        // Taken out before the call because r is moved in the same argument list. The order in
        // which arguments are evaluated is not fixed, so r->ID could otherwise be read through a
        // pointer that has already been emptied. The other readers that store shared records under
        // their id do the same.
        const int id = r->ID;
        addByKey(data, id, std::move(r), row, "ID");
    }
}

void readLeftBingo(LeftBingoMap& data) {
    Table table("leftbingo", "leftbingo");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto r = std::make_shared<LeftBingo>();
        r->ID = row.wholeNumber("ID");
        r->balls = row.wholeNumber("balls");
        // XML attribute names are case-sensitive, and this table mixes "balls" with "Times",
        // "Rate" and "Interval", so the capitals matter.
        r->Times = row.wholeNumber("Times");
        r->Rate = row.decimal("Rate");
        r->Interval = row.decimal("Interval");
        const int id = r->ID;
        addByKey(data, id, std::move(r), row, "ID");
    }
}

// Only the id is parsed as a number. The other columns are stored as plain text and not looked up
// here, so a name that leads to no resource does not fail the load.
void readUIResources(UIResourceMap& data) {
    Table table("UIresource", "UIresource");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto r = std::make_shared<UIResource>();
        r->id = row.wholeNumber("id");
        r->bg = row.text("bg");
        r->board = row.text("board");
        r->boardPrefab = row.text("boardPrefab");
        r->star = row.text("star");
        r->bingoButton = row.text("bingoButton");
        r->check = row.text("check");
        r->point = row.text("point");
        r->m_topDecor = row.text("topDecor");
        r->m_underDecor = row.text("underDecor");
        const int id = r->id;
        addByKey(data, id, std::move(r), row, "id");
    }
}

void readRobotNames(RobotNameMap& data) {
    Table table("robotname", "robotname");
    for (const auto& row : rowsInto(table, "Info", data)) {
        // The map holds the name itself, so unlike its neighbours this reader builds no record and
        // passes the text straight on.
        int id = row.wholeNumber("id");
        addByKey(data, id, row.text("name"), row, "id");
    }
}

// --- city collection tables ---

void readCollects(CollectDataMap& data) {
    Table table("Collects", "Collects");
    for (const auto& row : rowsInto(table, "Item", data)) {
        // A value record: it is moved into the map together with its two strings, so no pointer is
        // shared with later readers.
        collectData c;
        c.mCollectId = row.wholeNumber("id");
        c.mCollectName = row.text("name");
        c.mCollectDis = row.text("describ");
        const int id = c.mCollectId;
        addByKey(data, id, std::move(c), row, "id");
    }
}

void readCollectRewards(CollectRewardMap& data) {
    Table table("collectReward", "collectReward");
    // Plain rows and not rowsInto, because the map is keyed by city while the table has a row per
    // star level; the row count would reserve far more keys than are used.
    for (const auto& row : table.rows("Info")) {
        auto r = std::make_shared<CollectReward>();
        r->m_levelId = row.wholeNumber("levelId");
        r->m_starLevel = row.wholeNumber("starLevel");
        // The 6 has to stay in step with the length of CollectReward::m_condition.
        r->m_condition = row.intArray<6>("condition");
        r->m_rewardType = row.intList("rewardType");
        r->m_rewardNum = row.intList("rewardNum");
        r->m_buffDes = row.text("buffDes");
        r->m_buffValue = row.wholeNumber("buffNum");
        r->m_iconPath = row.text("islandShow");
        // Rows with the same levelId gather under one key: city 1 with the star levels 1, 2 and 3
        // gives one entry holding three records, in table order. r is copied here and not moved,
        // so reading m_levelId in the same call does no harm.
        addToGroup(data, r->m_levelId, r);
    }
}

void readPuzzleRewards(PuzzleRewardMap& data) {
    Table table("levelPuzzleReward", "levelPuzzleReward");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto r = std::make_shared<PuzzleReward>();
        r->mId = row.wholeNumber("ID");
        r->mLevel = row.wholeNumber("level");
        // The one column of this table read as a decimal; the bonus count may have a fraction
        // while the others are whole numbers.
        r->mCount = row.decimal("count");
        r->mCd = row.wholeNumber("cd");
        r->mItemBox = row.wholeNumber("itemBox");
        r->mMoney = row.wholeNumber("money");
        r->mChip = row.wholeNumber("chip");
        r->mBingoMoney = row.wholeNumber("bingoMoney");
        const int id = r->mId;
        addByKey(data, id, std::move(r), row, "ID");
    }
}

// --- shop and reward tables ---

void readShopData(ShopDataMap& data) {
    Table table("shop", "Shop");
    for (const auto& row : rowsInto(table, "Item", data)) {
        shopData s;
        s.idx = row.wholeNumber("id");
        s.m_name = row.text("name");
        s.m_describ = row.text("describ");
        s.setPrice(row.wholeNumber("price"));
        s.m_payType = row.wholeNumber("payType");
        s.m_pageIdx = row.wholeNumber("pageIdx");
        s.m_icon = row.text("icon");
        s.m_priceicon = row.text("priceBtn");
        s.setXunzhang(row.wholeNumber("xunzhang"));
        s.setGeneral(row.wholeNumber("jiangling"));
        s.setMoney(row.wholeNumber("money"));
        const int id = s.idx;
        addByKey(data, id, std::move(s), row, "id");
    }
}

// The first two ";" groups of a text; the second is absent when the text has one group.
struct TwoGroups {
    // Both views point into the text that was split, so they must not outlive the row it came
    // from.
    std::string_view first;
    std::optional<std::string_view> second;
};

// The text "A;B;C" gives A and B, and the rest is dropped. "A" gives A and no second group, which
// is not the same as "A;", where a second group is present but has nothing in it.
TwoGroups firstTwoGroups(std::string_view text) {
    const size_t semicolon = text.find(';');
    if (semicolon == std::string_view::npos) return {text, std::nullopt};
    return {text.substr(0, semicolon), firstPart(text.substr(semicolon + 1), ';')};
}

// The second ";" groups of "rewardIds" and "rewardNums" pair up into the daily bonus.
std::optional<RewardList> readDailyBonus(const RowReader& row, const TwoGroups& idGroups,
                                         const TwoGroups& numGroups) {
    // A bonus needs a second group in both attributes. If only one of them has it, the item simply
    // has no daily bonus, and that is not treated as an error.
    if (!idGroups.second || !numGroups.second) return std::nullopt;
    std::vector<int> ids = row.intListPart("rewardIds", *idGroups.second);
    std::vector<int> nums = row.intListPart("rewardNums", *numGroups.second);
    // This has to come before the loop, which reads a count for every id. Two ids with one count
    // reject the row; one id with two counts passes, and the second count goes unused.
    if (nums.size() < ids.size())
        row.fail("rewardNums", "second group has fewer counts than \"rewardIds\" has ids");
    RewardList bonus;
    bonus.reserve(ids.size());
    // Pairs by position: the ids 5 and 6 with the counts 10 and 20 become {5, 10} and {6, 20}.
    for (size_t i = 0; i < ids.size(); ++i) bonus.push_back({ids[i], nums[i]});
    return bonus;
}

shopItem readShopItem(const RowReader& row) {
    shopItem s;
    s.id = row.wholeNumber("id");
    s.name = row.text("name");
    s.des = row.text("des");
    s.price = row.wholeNumber("price");
    s.payType = row.wholeNumber("payType");
    s.pageIdx = row.wholeNumber("pageIdx");
    s.icon = row.text("icon");
    s.title = row.text("title");
    // Attribute strings are looked up as they are written, so respelling one here needs the same
    // change in the table.
    s.giftIcon = row.text("gitfIcon");
    s.pseudoPrice = row.wholeNumber("pseudoPrice");
    s.sku = row.text("sku");
    s.hotSale = row.wholeNumber("hotSale");
    s.offIcon = row.text("offIcon");
    s.shopType = row.wholeNumber("rewardTypes");
    // The raw text is split once and both halves are used: the first group here for the purchase
    // itself, the second further down for the daily bonus.
    const TwoGroups idGroups = firstTwoGroups(row.raw("rewardIds"));
    s.rewardIds = row.intListPart("rewardIds", idGroups.first);
    // Unlike the ids and the counts, this list is taken whole and not split into groups.
    s.rewardPros = row.intList("rewardPros");
    const TwoGroups numGroups = firstTwoGroups(row.raw("rewardNums"));
    s.rewardNums = row.intListPart("rewardNums", numGroups.first);
    // With the ids "1;3" and the counts "10;5" the purchase gives 10 of reward 1, and the daily
    // bonus holds the single pair {3, 5}.
    s.m_dailyBonus = readDailyBonus(row, idGroups, numGroups);
    s.buyLimit = row.wholeNumber("buyLimit");
    s.canBuyDouble = row.wholeNumber("canBuyDouble");
    return s;
}

void readShopList(ShopItemMap& data) {
    // The table's name depends on the device, but both variants have to use the root "Shop" and
    // the same columns, since one reader handles the two.
    Table table(GameLoader::shopListTableName(), "Shop");
    for (const auto& row : rowsInto(table, "Item", data)) {
        shopItem s = readShopItem(row);
        const int id = s.id;
        addByKey(data, id, std::move(s), row, "id");
    }
}

void readRewardTable(RewardTableMap& data) {
    Table table("rewardItems", "rewardItems");
    for (const auto& row : rowsInto(table, "Item", data)) {
        reward r;
        r.id = row.wholeNumber("id");
        r.name = row.text("name");
        r.des = row.text("des");
        r.rewardType = row.wholeNumber("rewardType");
        r.icon = row.text("icon");
        // An empty text is not parsed at all, so sheetIndex keeps its default value in that case.
        if (!row.raw("sheetIndexs").empty()) r.sheetIndex = row.intList("sheetIndexs");
        r.canuse = row.wholeNumber("canuse");
        r.exchange = row.wholeNumber("exchange");
        const int id = r.id;
        addByKey(data, id, std::move(r), row, "id");
    }
}

void readDailyFreeGifts(DailyFreeGiftMap& data) {
    // Emptied before the table is even opened. A repeated load therefore does not meet its own ids
    // again, and a load that fails at opening leaves an empty map, not the earlier gifts.
    data.clear();
    Table table("dailyFreeGift", "dailyFreeGift");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto g = std::make_shared<DailyFreeGift>();
        g->mId = row.wholeNumber("id");
        g->mRewardType = row.wholeNumber("rewardType");
        g->mRewardNum = row.wholeNumber("rewardNum");
        g->mWeight = row.wholeNumber("weight");
        g->mIcon = row.text("icon");
        const int id = g->mId;
        addByKey(data, id, std::move(g), row, "id");
    }
}

// --- daily, bonus and progression tables ---

void readDailyRewards(std::vector<dailyRewardData>& data) {
    Table table("dailyReward", "dailyReward");
    for (const auto& row : rowsInto(table, "Item", data)) {
        dailyRewardData d;
        d.id = row.wholeNumber("id");
        d.name = row.text("name");
        d.rewardType = row.intList("rewardType");
        d.rewardNum = row.intList("rewardNum");
        d.rewardId = row.intList("rewardId");
        d.iconPath = row.textList("icon");
        // Kept by position in table order. The id is only a field of the record and not a key, so
        // a repeated id would become a second entry.
        data.push_back(std::move(d));
    }
}

void readSpinBonus(std::vector<spinBonusReward>& data) {
    Table table("spinBonus", "spinBonus");
    for (const auto& row : rowsInto(table, "Item", data)) {
        spinBonusReward s;
        s.id = row.wholeNumber("id");
        s.name = row.text("name");
        // Although the attribute is called "rewardType", its numbers are used as reward ids, the
        // first half of each pair below.
        std::vector<int> ids = row.intList("rewardType");
        std::vector<int> nums = row.intList("rewardNum");
        // Rejects the row before the pairing loop could index past the end of nums; surplus counts
        // are accepted and ignored.
        if (nums.size() < ids.size())
            row.fail("rewardNum", "fewer counts than \"rewardType\" has ids");
        s.m_rewardList.reserve(ids.size());
        for (size_t i = 0; i < ids.size(); ++i) s.m_rewardList.push_back({ids[i], nums[i]});
        s.iconPath = row.text("icon");
        s.probility = row.wholeNumber("probility");
        data.push_back(std::move(s));
    }
}

void readSlots(std::vector<slotProbility>& data) {
    Table table("slots", "slots");
    for (const auto& row : rowsInto(table, "Item", data)) {
        slotProbility s;
        s.id = row.wholeNumber("id");
        s.iconId = row.wholeNumber("iconId");
        s.linkCount = row.wholeNumber("linkCount");
        s.lossPerc = row.wholeNumber("lossPerc");
        s.probility = row.wholeNumber("probility");
        // The record is five plain ints, so a copy costs no more than a move would.
        data.push_back(s);
    }
}

void readLevelUpRewards(std::vector<LevelUpReward>& data) {
    // Name and root differ in the case of their first letter, and both strings are needed as they
    // stand.
    Table table("levelUpReward", "LevelUpReward");
    for (const auto& row : rowsInto(table, "Item", data)) {
        LevelUpReward r;
        r.m_id = row.wholeNumber("id");
        r.m_level = row.wholeNumber("targetLv");
        r.m_rewardIds = row.intList("rewardType");
        r.m_rewardNums = row.intList("rewardNum");
        r.iconPath = row.text("icon");
        // Parsed as a number here, whereas the shop list has an attribute of the same name that it
        // reads as text.
        r.shopItem = row.wholeNumber("sku");
        r.m_ratio = row.wholeNumber("multiple");
        data.push_back(std::move(r));
    }
}

void readTasks(TaskDataMap& data) {
    Table table("Task", "task");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto t = std::make_shared<TaskData>();
        t->id = row.wholeNumber("id");
        t->number = row.wholeNumber("number");
        t->island = row.wholeNumber("island");
        t->type = row.wholeNumber("type");
        t->key = row.text("key");
        t->sort = row.wholeNumber("sort");
        t->rewardType = row.wholeNumber("rewardType");
        t->rewardNum = row.wholeNumber("rewardNum");
        // The attribute "summary" holds the number of the counted action. The cast makes no range
        // check, so the numbers in the table and the enumerators of TaskType have to be kept in
        // step.
        t->taskType = static_cast<TaskType>(row.wholeNumber("summary"));
        t->weeklyPoint = row.wholeNumber("point");
        // A row put into the middle of the table shifts the keys of the tasks after it, so a key
        // is good for this run only; use the record's id for anything that has to outlast a change
        // of the table.
        addByRowIndex(data, t, row);
    }
}

void readTaskKeys(TaskContentMap& data) {
    Table table("taskkey", "taskkey");
    for (const auto& row : rowsInto(table, "Info", data)) {
        std::string key = row.text("key");
        // set receives neither the row nor an attribute name, so unlike addByKey it has nothing
        // with which to report the place of a repeated key.
        data.set(key, row.text("content"));
    }
}

void readPassBundles(PassBundleMap& data) {
    Table table("PassBundle", "PassBundle");
    for (const auto& row : rowsInto(table, "Item", data)) {
        auto p = std::make_shared<PassBundle>();
        p->mID = row.wholeNumber("id");
        p->mLevel = row.wholeNumber("Level");
        p->mCount = row.wholeNumber("Count");
        // The cast keeps -1, which has no enumerator and stands for a step without a free reward,
        // so compare with -1 before using the type.
        p->mFreeType = static_cast<PassBundleType>(row.wholeNumber("FreeRewardType"));
        p->mFreeNum = row.wholeNumber("FreeRewardNum");
        p->mPayType = static_cast<PassBundleType>(row.wholeNumber("PayRewardType"));
        p->mPayNum = row.wholeNumber("PayRewardNum");
        const int id = p->mID;
        addByKey(data, id, std::move(p), row, "id");
    }
}

void readOnlineTime(OnlineTimeDataMap& data) {
    Table table("playtime", "playtime");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto o = std::make_shared<OnlineTimeData>();
        o->m_id = row.wholeNumber("id");
        o->time = row.wholeNumber("time");
        o->rewardNum = row.wholeNumber("rewardNum");
        o->rewardType = row.wholeNumber("rewardType");
        const int id = o->m_id;
        addByKey(data, id, std::move(o), row, "id");
    }
}

void readFacebookFans(FacebookFansMap& data) {
    Table table("Fbfans", "Fbfans");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto f = std::make_shared<FacebookFans>();
        f->m_id = row.wholeNumber("id");
        f->m_fansCount = row.wholeNumber("fans");
        // Ids and counts stay in two lists matched by index, so neither may be sorted or filtered
        // on its own.
        f->m_rewardIds = row.intList("rewardType");
        f->m_rewardNums = row.intList("rewardNum");
        const int id = f->m_id;
        addByKey(data, id, std::move(f), row, "id");
    }
}

// --- event tables ---

void readActiveEvents(ActiveEventDataMap& data) {
    Table table("ActiveEventData", "ActiveEventData");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto e = std::make_shared<ActiveEventData>();
        e->m_id = row.wholeNumber("id");
        e->m_openLevel = row.wholeNumber("openlevel");
        e->m_dataId = row.wholeNumber("dataId");
        // OpenType is based on int, so a number without an enumerator is stored unchanged, and
        // such an event then counts as closed.
        e->m_openType = static_cast<OpenType>(row.wholeNumber("opentype"));
        // Left as text because the meaning depends on the open type: the first part is a date for
        // Open_Time, a player level for Open_Level and another row's id for Open_AfterAcitve.
        e->m_switchTime = row.textArray<2>("switchState");
        e->m_markRange = row.intArray<2>("markNum");
        const int id = e->m_id;
        addByKey(data, id, std::move(e), row, "id");
    }
}

ActiveData readActiveData(const RowReader& el) {
    ActiveData d;
    // The event looks read these numbers in the OrZero form, while readAlbumPage reads the same
    // attributes with plain wholeNumber. A Data element of the album page therefore has to satisfy
    // both.
    d.m_id = el.wholeNumberOrZero("id");
    d.m_rate = el.wholeNumberOrZero("rate");
    d.m_count = el.wholeNumberOrZero("needNum");
    d.m_infoPic = el.text("icon_collection");
    d.m_getPic = el.text("collect_complete");
    return d;
}

ActiveInfo readActiveInfo(const RowReader& el) {
    ActiveInfo info;
    info.m_id = el.wholeNumberOrZero("id");
    info.m_count = el.wholeNumberOrZero("needNum");
    info.m_infoPic = el.text("icon_collection");
    info.m_getPic = el.text("collect_complete");
    // An empty number in a box's reward counts as 0 because of the explicit argument. The round
    // prize in readActiveItem is read without it and so follows the default handling.
    info.m_reward = el.rewardPairs("reward", RowReader::EmptyNumber::Zero);
    for (const auto& dataEl : childrenInto(el, "Data", info.m_data))
        info.m_data.push_back(readActiveData(dataEl));
    return info;
}

// Builds a round from the inside out: each Info child becomes a box through readActiveInfo, which
// reads that box's own Data children before it returns.
ActiveItem readActiveItem(const RowReader& el) {
    ActiveItem item;
    item.m_id = el.wholeNumber("id");
    item.m_cost = el.wholeNumberOrZero("openBox");
    item.m_reward = el.rewardPairs("reward");
    for (const auto& infoEl : childrenInto(el, "Info", item.m_info))
        item.m_info.push_back(readActiveInfo(infoEl));
    return item;
}

// The event looks' table, which the albums read again.
struct EventLooksTable : Table {
    // Having a type of its own lets the two readers below demand exactly this table; handing them
    // some other Table does not compile.
    EventLooksTable() : Table("activityUI", "activityUI") {}
};

// Works on a table that is already open, so the start-up load can pass the same one to readAlbums
// later on.
void readActiveEventLooks(const EventLooksTable& table, ActiveEventUIDataMap& data) {
    for (const auto& row : rowsInto(table, "Page", data)) {
        auto p = std::make_shared<ActiveEventsUIData>();
        p->m_id = row.wholeNumber("id");
        p->m_icon = row.text("entrance");
        p->m_popIcon = row.text("banner");
        p->m_music = row.text("bgmusic");
        p->m_bgIcon = row.text("background");
        // item1 and item2 turn into m_itemIcon and m_gameItemIcon here, while the albums keep the
        // same two attributes under their table names.
        p->m_itemIcon = row.text("item1");
        p->m_gameItemIcon = row.text("item2");
        p->m_underPrefab = row.text("decorate_bottom");
        p->m_topPrefab = row.text("decorate_top");
        p->m_effPrefab = row.text("eft_btn");
        p->m_middlePrefab = row.text("content");
        p->m_activityItemID = row.wholeNumber("activeItemId");
        for (const auto& itemEl : childrenInto(row, "Item", p->m_item))
            p->m_item.push_back(readActiveItem(itemEl));
        const int id = p->m_id;
        addByKey(data, id, std::move(p), row, "id");
    }
}

// Reads an Info element as an album page. The event looks read the same element as a box, so a
// change to its attributes touches both readings.
std::shared_ptr<CollectionActivityPageData> readAlbumPage(const RowReader& el) {
    auto page = std::make_shared<CollectionActivityPageData>();
    page->id = el.wholeNumber("id");
    page->rewardPageDic = el.rewardMap("reward");
    for (const auto& dataEl : childrenInto(el, "Data", page->ItemDatas)) {
        auto item = std::make_shared<CollectionActivityItemData>();
        item->id = dataEl.wholeNumber("id");
        item->targetNum = dataEl.wholeNumber("needNum");
        item->rate = dataEl.wholeNumber("rate");
        item->icon_collection = dataEl.text("icon_collection");
        item->collect_complete = dataEl.text("collect_complete");
        const int id = item->id;
        page->ItemDatas.set(id, std::move(item));
    }
    return page;
}

// Takes the pictures and the music from the enclosing Page and the id, cost and rewards from the
// Item itself, so all albums of one page carry the same looks.
std::shared_ptr<CollectionActivityData> readAlbum(const RowReader& page, const RowReader& el) {
    auto album = std::make_shared<CollectionActivityData>();
    album->id = el.wholeNumber("id");
    // A map with a single entry under the album's own id: album 3 with an openBox of 50 gives 3 to
    // 50.
    album->openBoxCostDic.set(album->id, el.wholeNumber("openBox"));
    album->rewardDic = el.rewardMap("reward");
    album->entrance = page.text("entrance");
    album->banner = page.text("banner");
    album->bgmusic = page.text("bgmusic");
    album->background = page.text("background");
    album->item1 = page.text("item1");
    album->item2 = page.text("item2");
    for (const auto& infoEl : childrenInto(el, "Info", album->pageDIc)) {
        auto pageData = readAlbumPage(infoEl);
        const int id = pageData->id;
        album->pageDIc.set(id, std::move(pageData));
    }
    return album;
}

// Uses only the pages whose id is dataid. If there is none, the dictionary stays as it was and the
// call still counts as a success.
void readAlbums(const EventLooksTable& table, CollectionActivityDataMap& dictionary, int dataid) {
    for (const auto& page : table.rows("Page")) {
        // The loop goes on after a match, so several pages with this id would all add their
        // albums.
        if (page.wholeNumber("id") != dataid) continue;
        for (const auto& itemEl : page.eachChild("Item")) {
            auto album = readAlbum(page, itemEl);
            const int id = album->id;
            dictionary.set(id, std::move(album));
        }
    }
}

void readScoreRewards(ScoreRewardMap& data) {
    Table table("scoreReward", "scoreReward");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto s = std::make_shared<ScoreReward>();
        s->m_id = row.wholeNumber("id");
        s->m_activeId = row.wholeNumber("activity");
        s->m_count = row.wholeNumber("score");
        // Every ";" group gives one pair, so "5,100;-1,7" becomes {5, 100} and {-1, 0}: the 7 is
        // dropped along with the mark.
        forEachPart(row.raw("reward"), ';', [&](std::string_view group) {
            // "-1" marks a milestone that grants nothing, whatever follows it.
            const std::string_view first = firstPart(group, ',');
            // The test for emptiness comes first so that intPart is not asked to parse an empty
            // text. A group without a first part goes to rewardPair, which decides what to make of
            // it.
            if (!first.empty() && row.intPart("reward", first) == -1) {
                s->m_rewards.push_back({-1, 0});
            } else {
                s->m_rewards.push_back(row.rewardPair("reward", group));
            }
        });
        const int id = s->m_id;
        addByKey(data, id, std::move(s), row, "id");
    }
}

void readHolidayRewards(HolidayRewardMap& data) {
    Table table("eventreward", "eventreward");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto h = std::make_shared<HolidayReward>();
        h->m_id = row.wholeNumber("id");
        h->m_count = row.wholeNumber("count");
        h->m_freeList = row.intList("freeRewardIds");
        h->m_freeNum = row.intList("freeRewardNums");
        h->m_payList = row.intList("payRewardIds");
        h->m_payNum = row.intList("payRewardNums");
        const int id = h->m_id;
        addByKey(data, id, std::move(h), row, "id");
    }
    // Forgets the date of an earlier load, so a table without a Festival element means no
    // countdown. It comes after the rows, so if one of them fails the earlier date remains.
    GameData::mHolidayEnd.reset();
    for (const auto& festival : table.rows("Festival")) {
        // With more than one Festival element the last one decides.
        GameData::mHolidayEnd = engine::DateTime::parse(festival.text("end"));
        // An empty value already means that there is no countdown, so a mistyped date has to be
        // raised as an error or it would pass for that case.
        if (!GameData::mHolidayEnd)
            throw TableError(festival.where() + ", attribute \"end\": not a date");
    }
}

// Numbers the ";" groups from 0 and parses each into a list: three groups give the keys 0, 1 and
// 2.
engine::OrderedMap<int, std::vector<int>> readIndexedGroups(const RowReader& el,
                                                            std::string_view attr) {
    const std::string_view text = el.raw(attr);
    engine::OrderedMap<int, std::vector<int>> out;
    out.reserve(partCount(text, ';'));
    // Captured by reference below, so it keeps counting from one group to the next.
    int index = 0;
    forEachPart(text, ';',
                [&](std::string_view group) { out.set(index++, el.intListPart(attr, group)); });
    return out;
}

void readTradeEvents(TradeEventDataMap& data) {
    Table table("tradeEventData", "tradeEventData");
    for (const auto& row : rowsInto(table, "Info", data)) {
        auto t = std::make_shared<TradeEventData>();
        t->m_id = row.wholeNumber("id");
        t->m_picPath = row.text("path");
        t->m_bg = row.text("bg");
        t->m_boardBg = row.text("boardBg");
        t->m_infoBg = row.text("infoBg");
        t->m_rewardBg = row.text("rewardBg");
        t->m_icon = row.text("itemIcon");
        t->m_gradeIcon = row.textList("gradeIcon");
        t->m_giftIcon = row.text("giftIcon");
        t->m_markIcon = row.text("markIcon");
        t->m_decorBack = row.text("decorUnder");
        t->m_decorFront = row.text("decorFront");
        for (const auto& el : childrenInto(row, "Item", t->m_itemData)) {
            auto item = std::make_shared<TradeItemData>();
            item->m_id = el.wholeNumber("id");
            item->m_count = el.intList("count");
            // Both attributes are split in the same way, so the ids under a key belong to the
            // counts under the same key in the other map.
            item->m_rewardIdsDic = readIndexedGroups(el, "rewardId");
            item->m_rewardNumsDic = readIndexedGroups(el, "rewardNum");
            t->m_itemData.push_back(std::move(item));
        }
        const int id = t->m_id;
        addByKey(data, id, std::move(t), row, "id");
    }
}

// The attribute's name serves as the key, so code that wants an icon looks it up by the name used
// in the table, and a new icon needs only one more name in the caller's list.
IconNameMap readIconNames(const RowReader& el, std::initializer_list<std::string_view> names) {
    IconNameMap out;
    out.reserve(names.size());
    for (auto name : names) out.set(std::string(name), el.text(name));
    return out;
}

std::shared_ptr<CollectionActivityUIPage> readCollectionUIPage(const RowReader& el) {
    auto page = std::make_shared<CollectionActivityUIPage>();
    page->pageId = el.wholeNumber("id");
    page->iconName = readIconNames(el, {"image_titlebg", "image_collectBtn", "image_bg"});
    page->rewardDic = el.rewardMap("reward");
    // The element is "item" in lower case here, unlike the "Item" of the activityUI table.
    for (const auto& itemEl : childrenInto(el, "item", page->itemUI)) {
        auto item = std::make_shared<CollectionActivityUIItem>();
        item->itemId = itemEl.wholeNumber("id");
        item->iconName = readIconNames(itemEl, {"image_collectItem", "image_completeicon"});
        const int id = item->itemId;
        page->itemUI.set(id, std::move(item));
    }
    return page;
}

// Goes down three levels: the collection itself, its Page children, and the items that
// readCollectionUIPage reads for each page.
std::shared_ptr<CollectionActivityUI> readCollectionUI(const RowReader& el) {
    auto ui = std::make_shared<CollectionActivityUI>();
    ui->id = el.wholeNumber("id");
    ui->iconName = readIconNames(el, {"image_title", "image_bg", "image_tips", "image_close",
                                      "image_giftBox", "image_giftBoxItem", "image_giftBoxItemBg",
                                      "image_collectNumIcon", "image_collectNumBg"});
    ui->rewardDic = el.rewardMap("reward");
    for (const auto& pageEl : childrenInto(el, "Page", ui->pageUI)) {
        auto page = readCollectionUIPage(pageEl);
        const int id = page->pageId;
        ui->pageUI.set(id, std::move(page));
    }
    ui->prefabTop = el.text("prefabTop");
    ui->prefabBottom = el.text("prefabBottom");
    ui->giftIcon = el.text("giftIcon");
    return ui;
}

// Filters by id in the same way as readAlbums: rows with another id are skipped, and finding none
// is not an error.
void readCollectionUIs(CollectionActivityUIMap& dictionary, int dataid) {
    Table table("collectionUI", "UI");
    for (const auto& row : table.rows("WitchCollection")) {
        if (row.wholeNumber("id") != dataid) continue;
        for (const auto& el : row.eachChild("collection")) {
            auto ui = readCollectionUI(el);
            const int id = ui->id;
            dictionary.set(id, std::move(ui));
        }
    }
}

void registerBusKeys() {
    // Lists pointers because an initializer list of strings would copy every key; the keys
    // themselves stay in Global.
    for (const std::string* key :
         {&Global::BUY_SUCCESS, &Global::BUY_SUCCESS_NEW, &Global::BUY_GIFT,
          &Global::BUY_GIFT_IN_SHOP, &Global::SHOW_COINTEXT_ANIMA, &Global::SHOW_CHIPTEXT_ANIMA,
          &Global::FLUSH_RESOURCES}) {
        BroadcastCenter::registerBroadcast(*key);
    }
    BroadcastCenter::registerBroadcast("RefreshNum");
}

}  // namespace

// Worked out anew at each call, so useIosShop must not change between asking for the table order
// and loading.
std::string GameLoader::shopListTableName() {
    // The flag is tested first, so the host is not asked about the device when the flag is set.
    const bool iPhone = useIosShop || engine::Host::native().isIPhone();
    return iPhone ? "shopNew_ios" : "shopNew";
}

namespace {

// A room table without a single city leaves nothing to play and nothing a save can be read by.
bool hasCityRooms(std::string* error) {
    // Looks at the count that readLevels stored a moment ago, so it is only meaningful after a
    // successful load of the room table; the && in the first load step sees to that.
    if (Global::mMaxLevel > 0) return true;
    const std::string what = "level: the table has no city rooms (ids 0 to 99)";
    // This check runs outside guarded, so it has to write its own log line and fill in the error
    // text itself.
    engine::Log::error(what);
    if (error) *error = what;
    return false;
}

}  // namespace

namespace {

// One step of the start-up load: the table it reads and what it reads it into.
struct LoadStep {
    std::string table;
    // Receives the caller's error string, which may be null, and returns false to end the whole
    // load.
    std::function<bool(std::string*)> run;
};

// The steps in their order. The albums read the event looks' table again; it is read from its
// resource once and kept for them, in looks.
std::vector<LoadStep> loadSteps(std::unique_ptr<EventLooksTable>& looks) {
    using G = GameLoader;
    using D = GameData;
    // Holds the caller's pointer by reference, so that pointer has to outlive the returned steps.
    // The first step that needs the table opens it, and the later one finds it ready.
    auto openLooks = [&looks] {
        if (!looks) looks = std::make_unique<EventLooksTable>();
        // A plain *looks would make the lambda return a copy of the table, as its return type is
        // deduced by value; the wrapper passes on a reference.
        return std::cref(*looks);
    };
    // Building the list reads no table, since the work sits in the functions. "activityUI" stands
    // in it twice, once for the event looks and once for the albums.
    return {
        {"level",
         [](std::string* e) { return G::ParserLevelData(D::mLevelData, e) && hasCityRooms(e); }},
        {"Collects", [](std::string* e) { return G::ParseCollectData(D::mCollectData, e); }},
        {"collectReward",
         [](std::string* e) { return G::ParseCollectReward(D::mCollectReward, e); }},
        {"shop", [](std::string* e) { return G::ParserShop(D::mShopData, e); }},
        {"dailyReward",
         [](std::string* e) { return G::ParseDailyRewardData(D::mDailyRewardData, e); }},
        {"spinBonus", [](std::string* e) { return G::ParseSpinBonus(D::mSpinBonusRewards, e); }},
        {"slots", [](std::string* e) { return G::ParseSlotsProList(D::mSlotProbilityList, e); }},
        {"levelUpReward",
         [](std::string* e) { return G::ParseLevelUpRewards(D::mlevelUpRewards, e); }},
        {G::shopListTableName(), [](std::string* e) { return G::ParseShopList(D::mShopList, e); }},
        {"rewardItems", [](std::string* e) { return G::ParseRewardTable(D::mRewardTable, e); }},
        {"leftbingo", [](std::string* e) { return G::ParserLeftBingo(D::mLeftBingoData, e); }},
        {"ballsline",
         [](std::string* e) { return G::ParserPlayCountToRandom(D::mPlayCountToRandom, e); }},
        {"UIresource", [](std::string* e) { return G::ParserUIResources(D::mUIResourceDic, e); }},
        {"robotname", [](std::string* e) { return G::ParserRobotName(D::mRobotNameDic, e); }},
        {"levelPuzzleReward",
         [](std::string* e) { return G::ParserPuzzleReward(D::mPuzzleReward, e); }},
        {"Task", [](std::string* e) { return G::ParserDailyTasks(D::mTaskDataDic, e); }},
        {"taskkey", [](std::string* e) { return G::ParserTaskKey(D::mTaskContent, e); }},
        {"PassBundle", [](std::string* e) { return G::ParserPassBundle(D::mPassBundleDic, e); }},
        {"ActiveEventData",
         [](std::string* e) { return G::ParserActiveEventData(D::mActiveEventData, e); }},
        {"activityUI",
         [openLooks](std::string* e) {
             // Goes to guarded directly because ParserActiveEventUIData would open a table of its
             // own. openLooks is called inside the guarded function, so a failure to open the
             // table is reported too.
             return guarded(e, [&] { readActiveEventLooks(openLooks(), D::mActiveEventUIData); });
         }},
        {"tradeEventData",
         [](std::string* e) { return G::ParserTradeActiveData(D::mTradeEventData, e); }},
        {"scoreReward", [](std::string* e) { return G::ParserScoreRewardData(D::m_scoreData, e); }},
        {"eventreward", [](std::string* e) { return G::ParserHolidayData(D::mHolidayData, e); }},
        {"event_ballsline",
         [](std::string* e) { return G::ParserHolidayBallRules(D::mHolidayBallRules, e); }},
        {"playtime", [](std::string* e) { return G::ParserOnlineTIme(D::mOnlineTimeData, e); }},
        {"activityUI",
         [openLooks](std::string* e) {
             // Only pages with the id 1 are read as albums during the start-up load.
             return guarded(e, [&] { readAlbums(openLooks(), D::mCollectionActivityData, 1); });
         }},
        {"Fbfans", [](std::string* e) { return G::ParserFBFansData(D::mFBFansData, e); }},
        {"dailyFreeGift",
         [](std::string* e) { return G::ParserDailyFreeGift(D::mDailyFreeGiftData, e); }},
    };
}

}  // namespace

std::vector<std::string> GameLoader::tableOrder() {
    // Needed only as an argument: no step is run here, so it stays null and no table is opened.
    std::unique_ptr<EventLooksTable> unused;
    std::vector<std::string> out;
    for (const LoadStep& step : loadSteps(unused)) out.push_back(step.table);
    return out;
}

bool GameLoader::initData(std::string* error) {
    // Set before the first table and not taken back on failure, so it tells that a load has begun
    // and not that it succeeded.
    Global::m_initRes = true;
    Global::mWritePath = engine::Files::persistentDataPath() + "/playerData";

    // The steps refer to this pointer, so it is declared before them. The table it holds is
    // released when the function returns, on failure as well.
    std::unique_ptr<EventLooksTable> looks;
    // The first step that fails ends the load. The tables before it stay filled, the ones after it
    // are not touched, and neither the SDK object nor the bus keys are set up.
    for (const LoadStep& step : loadSteps(looks))
        if (!step.run(error)) return false;

    StartupHooks::createSdkObject();
    registerBusKeys();
    return true;
}

// Besides filling data, a successful call replaces Global::mMaxLevel and Global::m_newGameIdDic,
// whichever map was passed in.
bool GameLoader::ParserLevelData(LevelDataMap& data, std::string* error) {
    return guarded(error, [&] { readLevels(data); });
}
bool GameLoader::ParseCollectData(CollectDataMap& data, std::string* error) {
    return guarded(error, [&] { readCollects(data); });
}
bool GameLoader::ParseCollectReward(CollectRewardMap& data, std::string* error) {
    return guarded(error, [&] { readCollectRewards(data); });
}
bool GameLoader::ParserShop(ShopDataMap& data, std::string* error) {
    return guarded(error, [&] { readShopData(data); });
}
// Rows are appended, so calling this again with the same vector doubles them. The spin bonus,
// slots and level-up methods behave alike; empty the vector first for a fresh load.
bool GameLoader::ParseDailyRewardData(std::vector<dailyRewardData>& data, std::string* error) {
    return guarded(error, [&] { readDailyRewards(data); });
}
bool GameLoader::ParseSpinBonus(std::vector<spinBonusReward>& data, std::string* error) {
    return guarded(error, [&] { readSpinBonus(data); });
}
bool GameLoader::ParseSlotsProList(std::vector<slotProbility>& data, std::string* error) {
    return guarded(error, [&] { readSlots(data); });
}
bool GameLoader::ParseLevelUpRewards(std::vector<LevelUpReward>& data, std::string* error) {
    return guarded(error, [&] { readLevelUpRewards(data); });
}
bool GameLoader::ParseShopList(ShopItemMap& data, std::string* error) {
    return guarded(error, [&] { readShopList(data); });
}
bool GameLoader::ParseRewardTable(RewardTableMap& data, std::string* error) {
    return guarded(error, [&] { readRewardTable(data); });
}
bool GameLoader::ParserLeftBingo(LeftBingoMap& data, std::string* error) {
    return guarded(error, [&] { readLeftBingo(data); });
}
// Reads the same row format as ParserHolidayBallRules; only the table name differs, so a change in
// readBallRules affects both.
bool GameLoader::ParserPlayCountToRandom(PlayCountToRandomMap& data, std::string* error) {
    return guarded(error, [&] { readBallRules("ballsline", data); });
}
bool GameLoader::ParserUIResources(UIResourceMap& data, std::string* error) {
    return guarded(error, [&] { readUIResources(data); });
}
bool GameLoader::ParserRobotName(RobotNameMap& data, std::string* error) {
    return guarded(error, [&] { readRobotNames(data); });
}
bool GameLoader::ParserPuzzleReward(PuzzleRewardMap& data, std::string* error) {
    return guarded(error, [&] { readPuzzleRewards(data); });
}
bool GameLoader::ParserDailyTasks(TaskDataMap& data, std::string* error) {
    return guarded(error, [&] { readTasks(data); });
}
bool GameLoader::ParserTaskKey(TaskContentMap& data, std::string* error) {
    return guarded(error, [&] { readTaskKeys(data); });
}
bool GameLoader::ParserPassBundle(PassBundleMap& data, std::string* error) {
    return guarded(error, [&] { readPassBundles(data); });
}
bool GameLoader::ParserActiveEventData(ActiveEventDataMap& data, std::string* error) {
    return guarded(error, [&] { readActiveEvents(data); });
}
bool GameLoader::ParserActiveEventUIData(ActiveEventUIDataMap& data, std::string* error) {
    // The temporary table is made inside the lambda, so an error on opening it is caught as well,
    // and it lives until the reader has returned.
    return guarded(error, [&] { readActiveEventLooks(EventLooksTable(), data); });
}
bool GameLoader::ParserTradeActiveData(TradeEventDataMap& data, std::string* error) {
    return guarded(error, [&] { readTradeEvents(data); });
}
bool GameLoader::ParserScoreRewardData(ScoreRewardMap& data, std::string* error) {
    return guarded(error, [&] { readScoreRewards(data); });
}
// Also sets or clears GameData::mHolidayEnd, even when data is some other map than the one in
// GameData.
bool GameLoader::ParserHolidayData(HolidayRewardMap& data, std::string* error) {
    return guarded(error, [&] { readHolidayRewards(data); });
}
bool GameLoader::ParserHolidayBallRules(PlayCountToRandomMap& data, std::string* error) {
    return guarded(error, [&] { readBallRules("event_ballsline", data); });
}
bool GameLoader::ParserOnlineTIme(OnlineTimeDataMap& data, std::string* error) {
    return guarded(error, [&] { readOnlineTime(data); });
}
// The one method here that empties its container before reading.
bool GameLoader::ParserDailyFreeGift(DailyFreeGiftMap& data, std::string* error) {
    return guarded(error, [&] { readDailyFreeGifts(data); });
}
bool GameLoader::ParserFBFansData(FacebookFansMap& data, std::string* error) {
    return guarded(error, [&] { readFacebookFans(data); });
}
// A true result does not prove that anything was added, as a dataid without a page is no failure;
// the caller has to look into the dictionary.
bool GameLoader::ParserCollectionActivityData(CollectionActivityDataMap& dictionary, int dataid,
                                              std::string* error) {
    return guarded(error, [&] { readAlbums(EventLooksTable(), dictionary, dataid); });
}
bool GameLoader::ParserCollectionActivityUI(CollectionActivityUIMap& dictionary, int dataid,
                                            std::string* error) {
    return guarded(error, [&] { readCollectionUIs(dictionary, dataid); });
}

}  // namespace zub::Common
