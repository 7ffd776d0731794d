// Cross-table checks of the configuration tables shipped in data/xmlData: every row that one
// table names in another exists, and the values that the screens walk, draw from or lay out
// keep to what those screens need.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Culture.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "support/LoadedState.h"

using zub::Common::GameLoader;

namespace {

std::string rowName(const std::string& table, int id) {
    return table + " row " + std::to_string(id);
}

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Every named offer id of the game.
std::vector<int> namedShopIds() {
    // Both ends of a range count, which makes 11 + 23 + 2 + 10 + 65 = 111 ids. Ids in the gaps,
    // such as 11 to 22, may exist in the table but are not demanded.
    std::vector<int> ids;
    auto range = [&](int from, int to) {
        for (int i = from; i <= to; ++i) ids.push_back(i);
    };
    range(0, 10);
    range(23, 45);
    range(48, 49);
    range(52, 61);
    range(105, 169);
    return ids;
}

// Offers that their own window grants on "buy_success_new" (or on a free claim): the central
// grant must leave them alone, or their contents would be granted twice.
std::vector<int> selfGrantedShopIds() {
    // The ids are walked one by one, so a repeat does no harm: 160 is in the list and again in the
    // last range. An id belongs here when a window pays its contents, and its shopType then has to
    // be one that centralGrantPasses accepts.
    std::vector<int> ids = {37, 38, 39, 40, 41, 42, 43, 44, 45, 49, 52, 53, 54, 60, 61, 156, 160};
    for (int i = 55; i <= 59; ++i) ids.push_back(i);
    for (int i = 105; i <= 155; ++i) ids.push_back(i);
    for (int i = 157; i <= 169; ++i) ids.push_back(i);
    return ids;
}

// True for the shop types that the central grant passes by and leaves to a window. Types 3, 4 and
// 6, which the tests below tie to the central grant, give false.
bool centralGrantPasses(int shopType) {
    return shopType == -1 || shopType == 2 || shopType == 5 || shopType == 7;
}

// The power-ups that a random-by-grade box draws: the central grant picks the pool by the
// entry's position, the reward window by the box id.
std::set<int> boxPool(int boxId) {
    // Sets, so two pools compare equal whatever the order of their items. Ids other than 13 and 14
    // fall through to the last pool, which serves box 15.
    if (boxId == 13) return {4, 5};
    if (boxId == 14) return {3, 8, 9};
    return {0, 1, 2};
}

// One window whose progress moves when its packs are bought. name appears in failure messages; the
// pack ids, the free one included, are shopNew rows, and each has to carry at least one of
// pointItems.
struct ProgressWindow {
    const char* name;
    int freePack;
    std::vector<int> packs;
    std::set<int> pointItems;  // reward ids that raise the window's counter
};

// Both ends are included: 105 and 107 give 105, 106, 107. from must not exceed to by more than
// one, because the size is computed as to - from + 1 and then made unsigned.
std::vector<int> idRange(int from, int to) {
    std::vector<int> v(static_cast<size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

const std::vector<ProgressWindow>& progressWindows() {
    static const std::vector<ProgressWindow> windows = {
        {"thanksgiving", 42, idRange(105, 107), {104, 107, 116, 117}},
        {"christmas album", 44, idRange(120, 122), {104, 107, 116, 117}},
        {"summer", 60, idRange(164, 166), {104, 107, 116, 117}},
        {"journey", 61, idRange(167, 169), {104, 107, 116, 117}},
        {"black friday", 43, idRange(108, 119), {105}},
        {"independence", 49, idRange(144, 155), {109}},
        {"christmas 2022", 52, idRange(157, 159), {111}},
        {"easter 2023", 53, idRange(161, 163), {113}},
        {"weekend", 137, idRange(138, 143), {108}},
    };
    return windows;
}

// An empty result means that the text is no number, while the text 0 gives a filled result holding
// 0. Callers therefore test the optional itself and not the value in it.
std::optional<int> toInt(const std::string& text) {
    int32_t v = 0;
    if (!engine::culture::parseInt(text, v)) return std::nullopt;
    return v;
}

// --- the scheduler's time rules, to see which rows the shipped dates open on a given day ---

int loopRowCount() {
    // Counts the loop rows of the whole table, open or not, because their number sets how many
    // turns make one cycle in isOpenOn.
    int n = 0;
    for (const auto& [id, row] : GameData::mActiveEventData)
        if (row->m_openType == Open_Loop) ++n;
    return n;
}

// Tells whether a row is open at the given moment, from the table alone. The two texts in
// m_switchTime change meaning with the open type: two dates, a row id and a number of days, or a
// start date and a turn length. A text that does not parse makes the row closed and raises no
// error.
bool isOpenOn(const ActiveEventData& row, engine::DateTime now) {
    const auto& s = row.m_switchTime;
    switch (row.m_openType) {
        case Open_Time: {
            auto from = engine::DateTime::parse(s[0]);
            auto to = engine::DateTime::parse(s[1]);
            // The start belongs to the period and the end does not, so a row that begins at the
            // moment another ends does not overlap it.
            return from && to && now >= *from && now < *to;
        }
        case Open_AfterAcitve: {
            // Opens when the referenced row ends and stays open for the given days, the last
            // instant included. With an end on day 10 and a length of 5, day 12 gives 7 after the
            // subtraction, which is not past the end, so the row is open; day 16 gives 11 and is
            // closed.
            auto refId = toInt(s[0]);
            auto days = toInt(s[1]);
            if (!refId || !days) return false;
            const auto* ref = GameData::mActiveEventData.find(*refId);
            if (!ref) return false;
            auto end = engine::DateTime::parse((*ref)->m_switchTime[1]);
            return end && now >= *end && now.addDays(-*days) <= *end;
        }
        case Open_Loop: {
            auto start = engine::DateTime::parse(s[0]);
            auto b = toInt(s[1]);
            if (!start || !b || now < *start) return false;
            // A row is open during the first turn of a cycle, counted from its own start date.
            // With n = 3 rows and b = 7 days a cycle takes 21 days; day 45 is in cycle k = 2, and
            // 42 <= 45 < 49 makes it open, while day 50 is closed. Rows whose start dates lie one
            // turn apart thus take turns.
            const int n = loopRowCount();
            const int d = static_cast<int>((now - *start).totalDays());
            const int cycle = n * *b;
            // A turn length of 0 makes the cycle 0. The guard avoids dividing by it, and the last
            // comparison becomes d < 0, which reports the row closed.
            const int k = cycle == 0 ? 0 : d / cycle;
            return k * cycle <= d && d < (k * n + 1) * *b;
        }
        default:
            return false;  // level rows depend on the player; checked separately
    }
}

// Loads the shipped tables once for the whole suite and lets the tests read them from GameData.
// The tests therefore must leave those tables as they found them; the ones that parse a resource
// again do it into a map of their own.
class ShippedData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The directories and the cleared state have to be in place before initData runs. A user
        // directory under the temporary folder keeps the load apart from the files of a real user.
        userDir_ = std::filesystem::temp_directory_path() / "shipped_data_test_user";
        std::filesystem::create_directories(userDir_);
        engine::Files::setUserDir(userDir_);
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        resetLoaderState();
        loaded_ = GameLoader::initData(&error_);
    }

    // Clears the loaded tables so that later suites in the same program do not find them.
    // remove_all gets an error code, so a folder that cannot be deleted does not throw out of the
    // teardown.
    static void TearDownTestSuite() {
        resetLoaderState();
        engine::Files::setUserDir({});
        std::error_code ec;
        std::filesystem::remove_all(userDir_, ec);
    }

    static void resetLoaderState() { testsupport::clearLoadedState(); }

    // A fatal failure in SetUp keeps the test body from running, so a failed load is reported with
    // the loader's message instead of a long list of missing rows.
    void SetUp() override { ASSERT_TRUE(loaded_) << error_; }

    // Expects the row to exist; the tests check contains() for the id before they come here.
    static const levelData& room(int id) { return GameData::mLevelData.at(id); }

    static bool rewardExists(int id) { return GameData::mRewardTable.contains(id); }

    // ids and nums run in parallel: the count at position i belongs to the reward at position i,
    // so unequal lengths leave one of them without its partner. The failures are not fatal, so one
    // run can name several bad rows.
    static void expectRewards(const std::string& where, const std::vector<int>& ids,
                              const std::vector<int>& nums) {
        EXPECT_FALSE(ids.empty()) << where << ": no reward";
        EXPECT_EQ(ids.size(), nums.size()) << where << ": reward ids and counts differ in length";
        for (int id : ids) EXPECT_TRUE(rewardExists(id)) << where << ": reward id " << id;
    }

    static void expectRewards(const std::string& where, const RewardList& list) {
        EXPECT_FALSE(list.empty()) << where << ": no reward";
        for (const auto& r : list)
            EXPECT_TRUE(rewardExists(r.m_id)) << where << ": reward id " << r.m_id;
    }

    // A set drops repeats: 11, 12, 11 leaves two entries against three in the list.
    static void expectDistinct(const std::string& where, const std::vector<int>& ids) {
        std::set<int> seen(ids.begin(), ids.end());
        EXPECT_EQ(seen.size(), ids.size()) << where << ": a reward id repeats";
    }

    // Returns pointers into GameData::mShopList in table order. The order matters to callers that
    // read rows by position, and the pointers last as long as the table is not loaded again.
    static std::vector<const shopItem*> shopRowsOnPage(int pageIdx) {
        std::vector<const shopItem*> rows;
        for (const auto& [id, row] : GameData::mShopList)
            if (row.pageIdx == pageIdx) rows.push_back(&row);
        return rows;
    }

    // Table order is kept and not sorted by score, so the caller can check that the scores rise
    // from row to row.
    static std::vector<std::shared_ptr<ScoreReward>> milestones(int key) {
        std::vector<std::shared_ptr<ScoreReward>> out;
        for (const auto& [id, row] : GameData::m_scoreData)
            if (row->m_activeId == key) out.push_back(row);
        return out;
    }

    static std::set<int> scheduledKinds() {
        std::set<int> kinds;
        for (const auto& [id, row] : GameData::mActiveEventData) kinds.insert(row->m_dataId);
        return kinds;
    }

    static inline bool loaded_ = false;
    static inline std::string error_;
    static inline std::filesystem::path userDir_;
};

// --- loading ---

TEST_F(ShippedData, BothShopResourcesHoldTheSameOffersApartFromTheStoreIds) {
    ShopItemMap ios;
    GameLoader::useIosShop = true;
    std::string error;
    const bool ok = GameLoader::ParseShopList(ios, &error);
    // The flag is static and picks the resource that ParseShopList reads. It goes back to false
    // before the first ASSERT, since a failed ASSERT leaves the test at once and would otherwise
    // pass the changed flag on to later tests.
    GameLoader::useIosShop = false;
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(ios.keys(), GameData::mShopList.keys());
    for (const auto& [id, row] : GameData::mShopList) {
        const shopItem& other = ios.at(id);
        const std::string where = rowName("shopNew_ios", id);
        EXPECT_EQ(other.price, row.price) << where;
        EXPECT_EQ(other.payType, row.payType) << where;
        EXPECT_EQ(other.pageIdx, row.pageIdx) << where;
        EXPECT_EQ(other.shopType, row.shopType) << where;
        EXPECT_EQ(other.rewardIds, row.rewardIds) << where;
        EXPECT_EQ(other.rewardNums, row.rewardNums) << where;
        EXPECT_EQ(other.canBuyDouble, row.canBuyDouble) << where;
        EXPECT_EQ(other.m_dailyBonus, row.m_dailyBonus) << where;
    }
}

// --- rooms ---

TEST_F(ShippedData, CityRoomsAreNumberedFromZeroAndOpenInOrder) {
    // nine cities: the round's celebration animations and the chooser's titles are per city
    ASSERT_EQ(Global::mMaxLevel, static_cast<int>(Global::bingoAniFileName.size()));
    int previousOpen = 0;
    for (int c = 0; c < Global::mMaxLevel; ++c) {
        ASSERT_TRUE(GameData::mLevelData.contains(c)) << "level row " << c << " is missing";
        const levelData& r = room(c);
        // a level-up unlocks the next city only, so unlock levels must rise with the index
        EXPECT_GE(r.mLevel, previousOpen) << rowName("level", c) << ": opens before city " << c - 1;
        previousOpen = r.mLevel;
        // Six collectibles per city, numbered on from city to city: city 0 has 0 to 5, city 2 has
        // 12 to 17. The vector comparison checks the order as well as the ids.
        std::vector<int> expected(6);
        std::iota(expected.begin(), expected.end(), c * 6);
        EXPECT_EQ(r.mCollectId, expected) << rowName("level", c) << ": collect ids";
        for (int id : r.mCollectId)
            EXPECT_TRUE(GameData::mCollectData.contains(id))
                << rowName("level", c) << ": Collects row " << id;
        EXPECT_TRUE(GameData::mPuzzleReward.contains(c + 1))
            << rowName("level", c) << ": levelPuzzleReward row " << c + 1;
    }
    EXPECT_EQ(room(0).mLevel, 1) << "the first city must be open for a new player";
    // the first-game guide points at the card panel, which a mode choice would hide
    EXPECT_FALSE(room(0).m_newModeData.has_value()) << "city 0 must not offer a treasure mode";
    // Together with the checks in the loop this rules out extra rows: nine cities with six ids
    // each make 54.
    EXPECT_EQ(GameData::mCollectData.size(), static_cast<size_t>(Global::mMaxLevel * 6));
}

TEST_F(ShippedData, FeaturedAndFestivalRoomsHaveTheModesTheirEntrancesStart) {
    ASSERT_EQ(Global::m_newGameIdDic.size(), 2u);
    EXPECT_EQ(Global::m_newGameIdDic.at(0), 102);
    EXPECT_EQ(Global::m_newGameIdDic.at(1), 103);
    struct Entry {
        int room;
        GameMode mode;
    };
    for (const Entry& e : {Entry{101, GameMode_treasure1}, Entry{102, GameMode_treasure3},
                           Entry{103, GameMode_treasure4}}) {
        ASSERT_TRUE(GameData::mLevelData.contains(e.room)) << "level row " << e.room;
        const auto& modes = room(e.room).m_newModeData;
        ASSERT_TRUE(modes.has_value()) << rowName("level", e.room) << ": no Newmode";
        bool found = false;
        for (const auto& [key, m] : *modes) found = found || m.m_mode == e.mode;
        EXPECT_TRUE(found) << rowName("level", e.room) << ": no Newmode of mode " << e.mode;
    }
    // the festival merges five ingredients, one per kind found in its mode-1 round
    const auto& festival = room(101).m_newModeData->entryAt(0).second;
    EXPECT_EQ(festival.m_icons.size(), 5u) << "level row 101: festival ingredients";
}

TEST_F(ShippedData, EveryRoomAndModeRowHasItsLookIntervalsAndCount) {
    // Shared by rooms and their mode rows, which keep the count under different names: leftbingo
    // for a room, m_maxBingo for a mode. The ASSERT returns from the lambda alone, so a row with
    // too few speeds ends its own check and the loop goes on to the next.
    auto check = [](const std::string& where, const std::vector<float>& speed, int cardType,
                    int bingoCount) {
        ASSERT_GE(speed.size(), 3u) << where << ": ballSpeed needs one, two and four cards";
        for (float s : speed) EXPECT_GT(s, 0.0f) << where << ": ballSpeed";
        EXPECT_TRUE(GameData::mUIResourceDic.contains(cardType))
            << where << ": UIresource row " << cardType;
        EXPECT_GT(bingoCount, 0) << where << ": leftbingo";
    };
    for (const auto& [id, r] : GameData::mLevelData) {
        check(rowName("level", id), r.ballSpeed, r.cardType, r.leftbingo);
        EXPECT_GT(r.mPrice, 0) << rowName("level", id);
        if (!r.m_newModeData) continue;
        for (const auto& [key, m] : *r.m_newModeData)
            check(rowName("level", id) + " Newmode " + std::to_string(key), m.ballSpeed, m.cardType,
                  m.m_maxBingo);
    }
}

TEST_F(ShippedData, EveryRoundLookAndMusicShips) {
    const std::filesystem::path data = BINGO_DATA_DIR;
    auto exists = [&](const std::string& relative) {
        return std::filesystem::exists(data / relative);
    };
    auto checkMusic = [&](const std::string& where, const std::string& music) {
        EXPECT_TRUE(exists("audio/" + music + ".wav")) << where << ": music " << music;
    };
    for (const auto& [id, r] : GameData::mLevelData) {
        checkMusic(rowName("level", id), r.music);
        if (r.m_newModeData)
            for (const auto& [key, m] : *r.m_newModeData)
                checkMusic(rowName("level", id) + " Newmode " + std::to_string(key), m.music);
    }
    for (const auto& [id, look] : GameData::mUIResourceDic) {
        const std::string where = rowName("UIresource", id);
        EXPECT_TRUE(exists("Sprite/UI/Common/" + look->bg + ".png")) << where << ": bg";
        // These four sprites are required. The prefab and decor names checked next may be left
        // empty, and then no file is looked for.
        for (const std::string* s : {&look->board, &look->star, &look->check, &look->bingoButton})
            EXPECT_TRUE(exists("Sprite/Game/" + *s + ".png")) << where << ": " << *s;
        for (const std::string* t : {&look->boardPrefab, &look->m_topDecor, &look->m_underDecor}) {
            if (!t->empty()) {
                EXPECT_TRUE(exists(*t + ".xml")) << where << ": " << *t;
            }
        }
    }
}

TEST_F(ShippedData, TreasureVariantsFitTheirCollectiblesOntoTheCards) {
    for (const auto& [id, r] : GameData::mLevelData) {
        if (!r.m_newModeData) continue;
        for (const auto& [key, m] : *r.m_newModeData) {
            const std::string where = rowName("level", id) + " Newmode " + std::to_string(key);
            // The number of different collectibles. The limits below are set against a card of 25
            // cells, 24 without its centre.
            const int kinds = static_cast<int>(m.m_icons.size());
            EXPECT_GE(m.m_mode, GameMode_treasure1) << where;
            EXPECT_LE(m.m_mode, GameMode_treasure4) << where;
            EXPECT_LE(m.minCollectNum, m.maxCollectNum) << where << ": placeItemNum";
            EXPECT_GE(m.minCollectNum, 0) << where << ": placeItemNum";
            // GameMode_treasure3 has no case of its own, so it gets the common checks above and
            // nothing more.
            switch (m.m_mode) {
                case GameMode_treasure1:
                    // one of each kind off the centre; every kind also feeds a beer ingredient
                    EXPECT_GE(kinds, 1) << where;
                    EXPECT_LE(kinds, 5) << where << ": more kinds than beer ingredients";
                    EXPECT_LE(m.maxCollectNum, 25) << where;
                    break;
                case GameMode_treasure2:
                    EXPECT_GE(kinds, 1) << where;
                    EXPECT_LE(m.maxCollectNum, 24) << where << ": treasures lie off the centre";
                    break;
                case GameMode_treasure4:
                    // four of each kind off the centre, the rest anywhere
                    EXPECT_EQ(kinds, 2) << where << ": points are built for two kinds";
                    // Four of each kind have to find a cell off the centre: two kinds take 8 of
                    // the 24.
                    EXPECT_LE(4 * kinds, 24) << where;
                    EXPECT_LE(m.maxCollectNum, 25) << where;
                    EXPECT_FALSE(m.m_openIcons.empty()) << where << ": opened-treasure sprites";
                    break;
                default:
                    break;
            }
        }
    }
}

// Every collectible a treasure row names is a picture of the game, and a mode 1 row's collection
// bar (its look's board + "_box") is drawn too.
TEST_F(ShippedData, TreasureCollectiblesAndTheirBarsShip) {
    const std::filesystem::path data = BINGO_DATA_DIR;
    auto png = [&](const std::string& sprite) {
        return std::filesystem::exists(data / (sprite + ".png"));
    };
    for (const auto& [id, r] : GameData::mLevelData) {
        if (!r.m_newModeData) continue;
        for (const auto& [key, m] : *r.m_newModeData) {
            const std::string where = rowName("level", id) + " Newmode " + std::to_string(key);
            for (const auto* list : {&m.m_icons, &m.m_openIcons})
                for (const std::string& sprite : *list)
                    EXPECT_TRUE(png(sprite)) << where << ": " << sprite;
            if (m.m_mode != GameMode_treasure1) continue;
            // find() gives a pointer to the stored shared_ptr, or null when the look is missing,
            // so the test has to stop before the pointer is followed.
            const std::shared_ptr<UIResource>* look = GameData::mUIResourceDic.find(m.cardType);
            ASSERT_NE(look, nullptr) << where;
            EXPECT_TRUE(png("Sprite/Game/" + (*look)->board + "_box")) << where << ": bar";
        }
    }
}

TEST_F(ShippedData, EveryRoomHasDrawRulesForEachOfItsFamiliesAndCardCounts) {
    // Ball b of group g is stored under key b + 75 * (g - 1) - 1: group 1 takes keys 0 to 74, and
    // ball 3 of group 2 is key 77. Groups count from 1, so the callers test g >= 1 before they
    // ask.
    auto groupComplete = [](int g) {
        for (int ball = 1; ball <= 75; ++ball)
            if (!GameData::mLeftBingoData.contains(ball + 75 * (g - 1) - 1)) return false;
        return true;
    };
    for (const auto& [id, r] : GameData::mLevelData) {
        // false stands for the normal rules and true for the treasure rules. A city with treasure
        // modes gets both entries and needs a working set of rules for each.
        std::vector<bool> families;
        if (id <= 99) families.push_back(false);        // the normal mode of a city
        if (r.m_newModeData) families.push_back(true);  // its treasure modes
        for (bool treasure : families) {
            const std::string where = rowName("level", id) + (treasure ? " treasure" : " normal");
            int rows = 0;
            float pool = 0;
            for (const auto& [key, rule] : GameData::mPlayCountToRandom) {
                // A rule belongs to the treasure family when its ID is above 9999. Comparing that
                // answer with the wanted family skips the rules of the other one, so a room cannot
                // pass on the strength of its other family.
                if (rule->level != id || (rule->ID > 9999) != treasure) continue;
                ++rows;
                // times == -1 marks a rule of the random pool, and its rate is its weight there.
                // Other values belong to scripted plays and add nothing to the pool, so a room
                // that has scripted rules alone fails below.
                if (rule->times == -1) {
                    EXPECT_GE(rule->rate, 0.0f) << rowName("ballsline", key) << ": rate";
                    pool += rule->rate;
                }
                for (const auto* list : {&rule->cardList1, &rule->cardList2, &rule->cardList3})
                    EXPECT_FALSE(list->empty()) << rowName("ballsline", key) << ": card lines";
                ASSERT_GE(rule->mGroupId.size(), 3u)
                    << rowName("ballsline", key) << ": groupId for one, two and four cards";
                for (int g : rule->mGroupId)
                    EXPECT_TRUE(g >= 1 && groupComplete(g))
                        << rowName("ballsline", key) << ": ball group " << g
                        << " has not 75 leftbingo rows";
            }
            EXPECT_GT(rows, 0) << where << ": no ballsline row";
            // plays past the scripted ones draw from the pool
            EXPECT_GT(pool, 0.0f) << where << ": empty random pool";
        }
        for (int g : r.group)
            EXPECT_TRUE(g >= 1 && groupComplete(g)) << rowName("level", id) << ": group " << g;
    }
}

TEST_F(ShippedData, LeftBingoGroupsHaveSeventyFiveBallsEach) {
    const size_t n = GameData::mLeftBingoData.size();
    ASSERT_GT(n, 0u);
    EXPECT_EQ(n % 75, 0u) << "leftbingo rows do not make whole groups";
    for (const auto& [key, row] : GameData::mLeftBingoData) {
        const std::string where = rowName("leftbingo", key);
        // The ball number follows from the key, the reverse of the key formula used for the draw
        // rules: key 77 gives 77 % 75 + 1 = 3.
        EXPECT_EQ(row->balls, key % 75 + 1) << where << ": balls";
        EXPECT_GE(row->Times, 0) << where;
        EXPECT_GE(row->Rate, 0.0f) << where;
        EXPECT_LE(row->Rate, 1.0f) << where;
        EXPECT_GE(row->Interval, 0.0f) << where;
    }
    // n rows and a hit for each key from 0 to n - 1 leave no room for a gap or a stray key.
    for (size_t k = 0; k < n; ++k)
        EXPECT_TRUE(GameData::mLeftBingoData.contains(static_cast<int>(k))) << "leftbingo " << k;
}

TEST_F(ShippedData, RobotNamesAreNumberedFromZero) {
    // With the names numbered from 0 to size - 1, a number drawn below the size is sure to hit a
    // name.
    ASSERT_FALSE(GameData::mRobotNameDic.empty());
    for (size_t i = 0; i < GameData::mRobotNameDic.size(); ++i)
        EXPECT_TRUE(GameData::mRobotNameDic.contains(static_cast<int>(i))) << "robotname " << i;
}

// --- cities and levels ---

TEST_F(ShippedData, EveryCityHasFourStarLevelsWithPositiveCaps) {
    for (int c = 0; c < Global::mMaxLevel; ++c) {
        // find() returns null for a city without rows. The ASSERTs on the pointer and on the size
        // come first because the loop relies on both without asking again.
        const auto* rows = GameData::mCollectReward.find(c);
        ASSERT_NE(rows, nullptr) << "collectReward has no rows for city " << c;
        ASSERT_EQ(rows->size(), 4u) << "collectReward city " << c << ": star levels 0 to 3";
        for (int s = 0; s < 4; ++s) {
            const CollectReward& r = *(*rows)[static_cast<size_t>(s)];
            const std::string where =
                "collectReward city " + std::to_string(c) + " star " + std::to_string(s);
            // The rows are read by position, so the star level stored in a row has to match its
            // place in the list.
            EXPECT_EQ(r.m_starLevel, s) << where;
            for (int cap : r.m_condition) EXPECT_GT(cap, 0) << where << ": condition";
            expectRewards(where, r.m_rewardType, r.m_rewardNum);
            // the card chooser takes the buff off the card price
            EXPECT_GE(r.m_buffValue, 0) << where;
            EXPECT_LT(r.m_buffValue, 100) << where << ": a discount of 100% or more";
        }
    }
}

TEST_F(ShippedData, LevelUpRowsFollowTheLevelsAndTheBetBoxes) {
    const auto& rows = GameData::mlevelUpRewards;
    ASSERT_FALSE(rows.empty());
    int previousRatio = 1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelUpReward& r = rows[i];
        const std::string where = rowName("levelUpReward", r.m_id);
        EXPECT_EQ(r.m_level, static_cast<int>(i) + 1) << where << ": one row per level";
        // the chooser's bet boxes open at levels 3, 8 and 18
        const int expected = r.m_level < 3 ? 1 : r.m_level < 8 ? 2 : r.m_level < 18 ? 3 : 4;
        // Levels 1 and 2 expect 1, levels 3 to 7 expect 2, levels 8 to 17 expect 3, and from level
        // 18 on it is 4.
        EXPECT_EQ(r.m_ratio, expected) << where << ": multiple";
        EXPECT_GE(r.m_ratio, previousRatio) << where;
        previousRatio = r.m_ratio;
        expectRewards(where, r.m_rewardIds, r.m_rewardNums);
        EXPECT_TRUE(r.shopItem >= 37 && r.shopItem <= 39) << where << ": sku " << r.shopItem;
    }
}

// --- shop and rewards ---

TEST_F(ShippedData, RewardTableGivesEveryRewardIdItsKind) {
    // Each test leans on the ones before it: id <= 15 is reached by 13 to 15 alone, the grade
    // boxes, because 12 and below have already returned. Ids from 18 up share kind 7.
    auto kindOf = [](int id) {
        if (id <= 9) return 2;
        if (id == 10) return 6;
        if (id == 11) return 0;
        if (id == 12) return 1;
        if (id <= 15) return 3;
        if (id == 16) return 4;
        if (id == 17) return 5;
        return 7;
    };
    std::vector<int> ids = idRange(0, 17);
    for (int id = 101; id <= 117; ++id) ids.push_back(id);
    for (int id : ids) {
        const auto* r = GameData::mRewardTable.find(id);
        ASSERT_NE(r, nullptr) << "rewardItems row " << id << " is missing";
        EXPECT_EQ(r->rewardType, kindOf(id)) << rowName("rewardItems", id) << ": kind";
    }
    // the shop's power-up panel lines follow these orders
    const std::map<int, std::vector<int>> grades = {{13, {4, 5}}, {14, {8, 9, 3}}, {15, {0, 2, 1}}};
    for (const auto& [box, items] : grades) {
        // This comparison keeps the order, unlike the sets of boxPool: box 14 has to list 8, 9, 3
        // in just this order.
        const auto& sheet = GameData::mRewardTable.at(box).sheetIndex;
        ASSERT_TRUE(sheet.has_value()) << rowName("rewardItems", box) << ": sheetIndexs";
        EXPECT_EQ(*sheet, items) << rowName("rewardItems", box) << ": sheetIndexs";
    }
    int live = 0;
    // Ids 0 to 9 are the power-ups, and canuse == -1 marks a retired one. Its exchange has to name
    // a power-up in use directly; a chain over a second retired one fails.
    for (int p = 0; p <= 9; ++p) {
        const reward& r = GameData::mRewardTable.at(p);
        if (r.canuse != -1) {
            ++live;
            continue;
        }
        // a retired power-up hands its stock to a live one and has no panel line
        EXPECT_TRUE(r.exchange >= 0 && r.exchange <= 9 &&
                    GameData::mRewardTable.at(r.exchange).canuse != -1)
            << rowName("rewardItems", p) << ": exchange " << r.exchange;
        for (const auto& [box, items] : grades)
            EXPECT_FALSE(contains(items, p)) << rowName("rewardItems", p) << " is retired";
    }
    EXPECT_GT(live, 0) << "the any-power-up draw needs a power-up in use";
}

TEST_F(ShippedData, EveryNamedOfferExistsWithContentsThatCanBeGranted) {
    for (int id : namedShopIds())
        EXPECT_TRUE(GameData::mShopList.contains(id)) << "shopNew row " << id << " is missing";
    for (const auto& [id, row] : GameData::mShopList) {
        const std::string where = rowName("shopNew", id);
        expectRewards(where, row.rewardIds, row.rewardNums);
        expectDistinct(where, row.rewardIds);
        if (row.m_dailyBonus) expectRewards(where + " daily bonus", *row.m_dailyBonus);
        if (row.payType == 2) {
            EXPECT_GE(row.price, 0) << where << ": price";
        }
        // a box drawn by the central grant takes its pool from its position in the row
        if (row.shopType == 4 || row.shopType == 6) {
            // Position 0 draws from the pool of box 13, position 1 from that of 14 and position 2
            // from that of 15. Box 14 in first place fails, because its own pool of 3, 8, 9 is not
            // the 4, 5 that would be drawn.
            for (size_t i = 0; i < row.rewardIds.size(); ++i) {
                const int rid = row.rewardIds[i];
                if (GameData::mRewardTable.at(rid).rewardType != 3) continue;
                EXPECT_LE(i, 2u) << where << ": box " << rid << " at position " << i
                                 << " grants nothing";
                if (i <= 2) {
                    EXPECT_EQ(boxPool(rid), boxPool(13 + static_cast<int>(i)))
                        << where << ": box " << rid << " at position " << i;
                }
            }
        }
    }
}

TEST_F(ShippedData, OffersAreGrantedOnceByTheRightSide) {
    // An offer must be paid by one side and not by both. Here the window pays, so the shop type
    // has to be one that the central grant leaves alone; the checks right after the loop cover the
    // opposite case.
    for (int id : selfGrantedShopIds()) {
        const shopItem& row = GameData::mShopList.at(id);
        EXPECT_TRUE(centralGrantPasses(row.shopType))
            << rowName("shopNew", id) << ": its window grants it, shopType " << row.shopType;
    }
    // only the central grant pays these
    EXPECT_EQ(GameData::mShopList.at(27).shopType, 3) << "shopNew row 27: daub alerts";
    for (int id : {31, 33, 34}) {
        const int t = GameData::mShopList.at(id).shopType;
        EXPECT_TRUE(t == 4 || t == 6) << rowName("shopNew", id) << ": shopType " << t;
    }
    EXPECT_FALSE(centralGrantPasses(GameData::mShopList.at(48).shopType))
        << "shopNew row 48 is granted only by the central grant";
    for (const auto& [id, row] : GameData::mShopList)
        if (row.shopType == 3) {
            EXPECT_EQ(id, 27) << rowName("shopNew", id) << ": daub-alert kind";
        }
    EXPECT_TRUE(GameData::mShopList.at(45).m_dailyBonus.has_value())
        << "shopNew row 45: the month fund needs its daily bonus group";
    // the coupon window shows one slot per reward
    const size_t coupon = GameData::mShopList.at(129).rewardIds.size();
    for (int id = 130; id <= 133; ++id)
        EXPECT_EQ(GameData::mShopList.at(id).rewardIds.size(), coupon) << rowName("shopNew", id);
}

TEST_F(ShippedData, LobbyShopRowsComeInTheOrderItsStripIsBuiltIn) {
    // gift, daub and special cells, then the coin-page markers, coins, chips and packs
    auto phase = [](int pageIdx) {
        // Translates a page into its stage in the build order, since the page numbers do not rise
        // along the strip: pages 6 to 8 belong with 0 and 1 at the start.
        switch (pageIdx) {
            case 0:
            case 1:
            case 6:
            case 7:
            case 8:
                return 0;
            case 2:
                return 1;
            case 3:
                return 2;
            case 4:
                return 3;
            case 5:
                return 4;
            default:
                return -1;  // not in the lobby shop
        }
    };
    // The highest stage reached so far. Pages 0, 2, 3 give stages 0, 1, 2 and pass; page 1 after
    // them falls back to stage 0 and fails. Taking the maximum afterwards means that a misplaced
    // row does not lower the mark for the rows that follow.
    int current = 0;
    std::vector<const shopItem*> coins;
    std::map<int, std::vector<int>> special;
    for (const auto& [id, row] : GameData::mShopList) {
        const int p = phase(row.pageIdx);
        if (p < 0) continue;
        EXPECT_GE(p, current) << rowName("shopNew", id) << ": pageIdx " << row.pageIdx
                              << " out of the strip's order";
        current = std::max(current, p);
        if (row.pageIdx == 3) coins.push_back(&row);
        if (row.pageIdx == 4) {
            EXPECT_EQ(row.shopType, 1) << rowName("shopNew", id);
        }
        if (row.pageIdx >= 6 && row.pageIdx <= 8) special[row.pageIdx].push_back(id);
    }
    // the special cells leave the strip when bits 34, 45 and 32 are set
    EXPECT_EQ(special[6], std::vector<int>{34});
    EXPECT_EQ(special[7], std::vector<int>{45});
    EXPECT_EQ(special[8], std::vector<int>{32});
    EXPECT_EQ(shopRowsOnPage(1).size(), 1u) << "one daub-alert cell";
    ASSERT_GE(coins.size(), 3u);
    // the free video is the upper half and the daily gift the lower half of the first coin cell
    EXPECT_EQ(coins[0]->price, -1) << rowName("shopNew", coins[0]->id) << ": free video";
    EXPECT_EQ(coins[1]->price, -1) << rowName("shopNew", coins[1]->id) << ": daily free gift";
    // Starts at 2 because the first two rows of the page are the free cells checked above, whose
    // price is -1.
    for (size_t i = 2; i < coins.size(); ++i) {
        EXPECT_GT(coins[i]->price, 0) << rowName("shopNew", coins[i]->id);
        EXPECT_EQ(coins[i]->shopType, 0) << rowName("shopNew", coins[i]->id);
    }
    for (const auto& [id, row] : GameData::mShopList)
        if (row.payType != 2 && row.pageIdx != 3) {
            EXPECT_GT(row.price, 0) << rowName("shopNew", id) << ": coin price";
        }
}

TEST_F(ShippedData, TabbedShopTabsHaveTheRowsTheirLayoutsNeed) {
    // shopRowsOnPage keeps table order, so first, last and fifth row are places in the tab. The
    // minimum sizes are ASSERTs, because front(), back() and index 4 need the rows to be there.
    const auto coins = shopRowsOnPage(0);
    ASSERT_GE(coins.size(), 2u) << "coins tab: the VIP cell needs a row before it";
    EXPECT_LE(coins.size(), 11u);
    EXPECT_EQ(coins.back()->id, 31) << "coins tab must end with the VIP card";
    EXPECT_NE(coins.front()->id, 31);
    const auto powerups = shopRowsOnPage(2);
    ASSERT_GE(powerups.size(), 5u) << "power-ups tab: double cell and the daub-alert cell";
    EXPECT_LE(powerups.size(), 12u);
    EXPECT_TRUE(contains(powerups[4]->rewardIds, 10))
        << rowName("shopNew", powerups[4]->id) << ": the fifth row is the daub-alert cell";
    EXPECT_LE(shopRowsOnPage(1).size(), 11u);
}

TEST_F(ShippedData, RoundCoinOffersHaveTheirShopRows) {
    for (int id = 12; id <= 21; ++id) {
        const auto* row = GameData::mShopData.find(id);
        ASSERT_NE(row, nullptr) << "shop row " << id << " is missing";
        // A third of the row's price has to come to at least 1, so a price below 3 fails.
        EXPECT_GE(row->Price() / 3, 1) << rowName("shop", id) << ": coin offer price";
    }
}

TEST_F(ShippedData, ProgressGiftPacksCarryTheirWindowsPointItem) {
    for (const auto& w : progressWindows()) {
        std::vector<int> ids = w.packs;
        ids.push_back(w.freePack);
        for (int id : ids) {
            const shopItem& row = GameData::mShopList.at(id);
            const bool moves = std::any_of(row.rewardIds.begin(), row.rewardIds.end(),
                                           [&](int r) { return w.pointItems.count(r) > 0; });
            EXPECT_TRUE(moves) << rowName("shopNew", id) << ": " << w.name
                               << " pack without points";
        }
    }
}

TEST_F(ShippedData, EveryRewardIdNamedByATableExists) {
    for (const auto& d : GameData::mDailyRewardData)
        expectRewards(rowName("dailyReward", d.id), d.rewardId, d.rewardNum);
    for (const auto& s : GameData::mSpinBonusRewards)
        expectRewards(rowName("spinBonus", s.id), s.m_rewardList);
    for (const auto& [key, t] : GameData::mTaskDataDic)
        EXPECT_TRUE(rewardExists(t->rewardType)) << rowName("Task", t->id);
    for (const auto& [key, p] : GameData::mOnlineTimeData)
        EXPECT_TRUE(rewardExists(p->rewardType)) << rowName("playtime", key);
    for (const auto& [key, f] : GameData::mFBFansData)
        expectRewards(rowName("Fbfans", key), f->m_rewardIds, f->m_rewardNums);
    for (const auto& [key, g] : GameData::mDailyFreeGiftData)
        EXPECT_TRUE(rewardExists(g->mRewardType)) << rowName("dailyFreeGift", key);
    for (const auto& [key, h] : GameData::mHolidayData) {
        expectRewards(rowName("eventreward", key) + " free", h->m_freeList, h->m_freeNum);
        expectRewards(rowName("eventreward", key) + " paid", h->m_payList, h->m_payNum);
    }
    // -1 is allowed here in place of a reward id: it marks a discount step, and the milestone test
    // says where such a step may stand.
    for (const auto& [key, s] : GameData::m_scoreData)
        for (const auto& r : s->m_rewards)
            EXPECT_TRUE(r.m_id == -1 || rewardExists(r.m_id))
                << rowName("scoreReward", key) << ": reward id " << r.m_id;
    for (const auto& [kind, page] : GameData::mActiveEventUIData) {
        const std::string where = rowName("activityUI page", kind);
        EXPECT_TRUE(rewardExists(page->m_activityItemID)) << where << ": activeItemId";
        for (const auto& item : page->m_item) {
            expectRewards(where + " item " + std::to_string(item.m_id), item.m_reward);
            for (const auto& info : item.m_info)
                expectRewards(where + " item " + std::to_string(item.m_id) + " info " +
                                  std::to_string(info.m_id),
                              info.m_reward);
        }
    }
}

// --- daily features ---

TEST_F(ShippedData, SignInDaysShowTheirRewards) {
    ASSERT_EQ(GameData::mDailyRewardData.size(), 7u);
    // The ids that the single reward window can show. Power-ups 6 and 7 and the boxes 13 to 15 are
    // among those left out.
    const std::set<int> shownAlone = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 17};
    for (size_t i = 0; i < 7; ++i) {
        const auto& d = GameData::mDailyRewardData[i];
        const std::string where = rowName("dailyReward", d.id);
        EXPECT_EQ(d.iconPath.size(), d.rewardId.size()) << where << ": one icon per reward";
        // For the first six days just the first reward id is checked against that window; the
        // seventh day has index 6 and is held to a number of slots instead.
        if (i < 6) {
            ASSERT_FALSE(d.rewardId.empty()) << where;
            EXPECT_TRUE(shownAlone.count(d.rewardId[0]) > 0)
                << where << ": the single reward window cannot show id " << d.rewardId[0];
        } else {
            EXPECT_LE(d.rewardId.size(), 3u) << where << ": day 7 has three slots";
        }
    }
}

TEST_F(ShippedData, WeightedDrawsHavePositiveTotals) {
    // The same rule holds for the three draws: a single weight may be 0, but none may be negative,
    // and the sum has to be positive so that there is something to draw.
    int wheel = 0;
    for (const auto& s : GameData::mSpinBonusRewards) {
        EXPECT_GE(s.probility, 0) << rowName("spinBonus", s.id);
        wheel += s.probility;
    }
    EXPECT_EQ(GameData::mSpinBonusRewards.size(), 12u) << "twelve wheel cells";
    EXPECT_GT(wheel, 0) << "spinBonus weights";

    int slots = 0;
    for (const auto& s : GameData::mSlotProbilityList) {
        const std::string where = rowName("slots", s.id);
        EXPECT_GE(s.probility, 0) << where;
        EXPECT_TRUE(s.iconId >= 1 && s.iconId <= 9) << where << ": iconId";
        EXPECT_TRUE(s.linkCount >= 1 && s.linkCount <= 5) << where << ": linkCount";
        EXPECT_GT(s.lossPerc, 0) << where;
        slots += s.probility;
    }
    EXPECT_GT(slots, 0) << "slots weights";

    int gifts = 0;
    for (const auto& [key, g] : GameData::mDailyFreeGiftData) {
        EXPECT_GE(g->mWeight, 0) << rowName("dailyFreeGift", key);
        gifts += g->mWeight;
    }
    EXPECT_GT(gifts, 0) << "dailyFreeGift weights";
}

TEST_F(ShippedData, ChainedRowsAreKeyedInTheirWalkingOrder) {
    // the online-time chain walks keys 0, 1, 2 ... and the fan goal reads key stage - 1
    ASSERT_FALSE(GameData::mOnlineTimeData.empty());
    // Goes by key and not by iteration, so the keys have to run from 0 without a gap; a walk that
    // looks up the next number would stop at a missing one.
    for (size_t i = 0; i < GameData::mOnlineTimeData.size(); ++i) {
        const auto* row = GameData::mOnlineTimeData.find(static_cast<int>(i));
        ASSERT_NE(row, nullptr) << "playtime row " << i << " is missing";
        EXPECT_GT((*row)->time, 0) << rowName("playtime", static_cast<int>(i));
    }
    for (int s = 0; s < 5; ++s)
        EXPECT_TRUE(GameData::mFBFansData.contains(s)) << "Fbfans row " << s << " is missing";

    // A claim is kept as bit id % 32, so ids 1 and 33 would share one. insert() reports false for
    // a bit that is already taken, and with 32 bits the table cannot hold more than 32 steps.
    std::set<int> bits;
    int previous = 0;
    const int steps = static_cast<int>(GameData::mPassBundleDic.size());
    for (const auto& [id, p] : GameData::mPassBundleDic) {
        const std::string where = rowName("PassBundle", id);
        EXPECT_TRUE(bits.insert(id % 32).second) << where << ": claim bit shared";
        // Ids are unique as map keys, so ids that lie between 1 and the number of steps have to be
        // exactly 1, 2, 3 and so on.
        EXPECT_TRUE(id >= 1 && id <= steps) << where << ": the level bar places the step by id";
        EXPECT_GE(p->mCount, previous) << where << ": bingos needed fall";
        previous = p->mCount;
        const int freeKind = static_cast<int>(p->mFreeType);
        const int paidKind = static_cast<int>(p->mPayType);
        EXPECT_TRUE(freeKind >= -1 && freeKind <= 4) << where << ": free kind";
        EXPECT_TRUE(paidKind >= 0 && paidKind <= 4) << where << ": paid kind";
    }
    std::set<int> beerBits;
    for (const auto& [id, h] : GameData::mHolidayData)
        EXPECT_TRUE(beerBits.insert(id % 32).second)
            << rowName("eventreward", id) << ": claim bit shared";
}

TEST_F(ShippedData, TaskTableHoldsTheDailyTasksAndTheMigratedAchievements) {
    const auto& tasks = GameData::mTaskDataDic;
    // the save migration maps achievement slots 0 to 119 onto table rows 16 to 135
    ASSERT_GE(tasks.size(), 136u);
    std::set<int> achievementIds;
    // Counts the daily rows seen so far, which is also the id that the next one must have.
    // dailyDone turns true at the first achievement, and a daily row after that point fails.
    int daily = 0;
    bool dailyDone = false;
    // Walks by key, so the keys have to run from 0 without a gap; the map's own iteration would
    // not show one.
    for (size_t key = 0; key < tasks.size(); ++key) {
        const TaskData& t = *tasks.at(static_cast<int>(key));
        const std::string where = rowName("Task", t.id);
        if (t.type == 0) {
            // the task window looks a drawn daily slot up as a task id
            EXPECT_FALSE(dailyDone) << where << ": daily rows must come first";
            EXPECT_EQ(t.id, daily) << where << ": a daily id must equal its position";
            ++daily;
        } else {
            dailyDone = true;
            EXPECT_GE(t.id, 2000) << where << ": achievement ids start at 2000";
            EXPECT_TRUE(achievementIds.insert(t.id).second) << where << ": repeated id";
        }
        EXPECT_TRUE(t.taskType >= TaskType::EarnCoins && t.taskType <= TaskType::follow_faceBook)
            << where << ": summary";
        // The types are compared by their order in the enum, so a type added between these two
        // bounds falls under the city check as well.
        if (t.taskType >= TaskType::UsePropTimesInIsland &&
            t.taskType <= TaskType::GetCollectionsInIsland) {
            EXPECT_TRUE(t.island >= 0 && t.island <= 5)
                << where << ": a city with a name in the task texts";
        }
        EXPECT_TRUE(GameData::mTaskContent.contains(t.key)) << where << ": taskkey " << t.key;
        // The same twelve ids that the sign-in test accepts for a reward shown alone. Boxes 13 to
        // 15 and the event pieces from 101 up are not among them.
        const std::set<int> claimable = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 17};
        EXPECT_TRUE(claimable.count(t.rewardType) > 0)
            << where << ": reward id " << t.rewardType << " cannot be claimed";
        EXPECT_GT(t.number, 0) << where;
    }
    EXPECT_GE(daily, 5) << "the daily draw needs five daily tasks";
    // Slot n goes to row n + 16, so these keys are the 120 targets of the migration, and a daily
    // row in this stretch would take the place of an achievement.
    for (size_t key = 16; key < 136; ++key)
        EXPECT_NE(tasks.at(static_cast<int>(key))->type, 0)
            << "Task key " << key << " must be an achievement";
    // four tasks a day for a week can reach the second weekly chest
    std::vector<int> points;
    // Starts at 1, so the points of daily task 0 are not counted on.
    for (size_t key = 1; key < static_cast<size_t>(daily); ++key)
        points.push_back(tasks.at(static_cast<int>(key))->weeklyPoint);
    // Sorting through reverse iterators puts the largest value first, so entries 0 to 3 are the
    // four best tasks.
    std::sort(points.rbegin(), points.rend());
    ASSERT_GE(points.size(), 4u);
    // The bound is met when the four best tasks bring 400 points a day together, for example 100
    // each.
    EXPECT_GE(7 * (points[0] + points[1] + points[2] + points[3]), 2800);
}

// --- events ---

TEST_F(ShippedData, EventRowsHaveLooksAndReadableRules) {
    for (const auto& [id, e] : GameData::mActiveEventData) {
        const std::string where = rowName("ActiveEventData", id);
        EXPECT_TRUE(GameData::mActiveEventUIData.contains(e->m_dataId))
            << where << ": no activityUI page for kind " << e->m_dataId;
        EXPECT_LE(e->m_markRange[0], e->m_markRange[1]) << where << ": markNum";
        EXPECT_GE(e->m_markRange[0], 0) << where << ": markNum";
        EXPECT_LE(e->m_markRange[1], 24) << where << ": markNum";
        const auto& s = e->m_switchTime;
        // The texts are checked by the meaning that isOpenOn gives them for each open type. That
        // function treats an unreadable text as a closed row, so a slip in the table would go
        // unnoticed there and has to fail here.
        switch (e->m_openType) {
            case Open_Level:
                // the activation time is recorded under the kind and looked up by the row id
                EXPECT_EQ(id, e->m_dataId) << where << ": level row id must equal its kind";
                EXPECT_TRUE(toInt(s[0]) && toInt(s[1])) << where << ": switchState";
                break;
            case Open_Time: {
                auto from = engine::DateTime::parse(s[0]);
                auto to = engine::DateTime::parse(s[1]);
                ASSERT_TRUE(from && to) << where << ": switchState dates";
                EXPECT_LT(*from, *to) << where << ": ends before it starts";
                break;
            }
            case Open_AfterAcitve: {
                auto ref = toInt(s[0]);
                ASSERT_TRUE(ref && toInt(s[1])) << where << ": switchState";
                const auto* other = GameData::mActiveEventData.find(*ref);
                ASSERT_NE(other, nullptr) << where << ": follows missing row " << *ref;
                // isOpenOn reads the second text of the referenced row as its end date. That text
                // is an end date in Open_Time rows alone; in a loop row it is a number of days.
                EXPECT_EQ((*other)->m_openType, Open_Time)
                    << where << ": follows a row without end date";
                break;
            }
            case Open_Loop: {
                EXPECT_TRUE(engine::DateTime::parse(s[0])) << where << ": start date";
                auto days = toInt(s[1]);
                EXPECT_TRUE(days && *days >= 1) << where << ": turn length";
                break;
            }
            default:
                ADD_FAILURE() << where << ": open type " << static_cast<int>(e->m_openType);
        }
    }
}

TEST_F(ShippedData, SomeEventIsOnEveryDayOfTheGamesYearsAndKindsNeverOverlap) {
    // Samples the calendar once a day at noon, away from rows that start or end at midnight. Both
    // limits are fixed, so the result does not hang on the day the test runs.
    const auto first = engine::DateTime::ymd(2026, 1, 5, 12);
    const auto last = engine::DateTime::ymd(2027, 12, 31, 12);
    for (auto day = first; day <= last; day = day.addDays(1)) {
        std::set<int> kinds;
        bool current = false;
        for (const auto& [id, e] : GameData::mActiveEventData) {
            // Rows that open by player level are reported closed by isOpenOn, so they count
            // neither as an event of the day nor as an overlap.
            if (!isOpenOn(*e, day)) continue;
            // a second open row of a kind would be ignored by the scheduler
            EXPECT_TRUE(kinds.insert(e->m_dataId).second)
                << rowName("ActiveEventData", id) << " overlaps its kind on "
                << day.toShortDateString();
            // A row with an m_openLevel of 999 or more does not count as the day's event, though
            // it still takes part in the overlap check.
            current = current || e->m_openLevel < 999;
        }
        EXPECT_TRUE(current) << "no event on " << day.toShortDateString();
    }
    // The table also has to keep one dated row that ended before the sampled period and one that
    // starts after it.
    bool past = false;
    bool future = false;
    for (const auto& [id, e] : GameData::mActiveEventData) {
        if (e->m_openType != Open_Time) continue;
        past = past ||
               *engine::DateTime::parse(e->m_switchTime[1]) <= engine::DateTime::ymd(2026, 1, 1);
        future = future ||
                 *engine::DateTime::parse(e->m_switchTime[0]) >= engine::DateTime::ymd(2028, 1, 1);
    }
    EXPECT_TRUE(past) << "no event that has already ended";
    EXPECT_TRUE(future) << "no event that is still to come";
}

TEST_F(ShippedData, TradeBoardRoundsFitTheBoughtBoxMask) {
    for (int kind : scheduledKinds()) {
        if (kind == 1 || kind == 3 || kind == 4) continue;  // albums
        const auto& page = *GameData::mActiveEventUIData.at(kind);
        const std::string where = rowName("activityUI page", kind);
        ASSERT_FALSE(page.m_item.empty()) << where << ": no round";
        // The first round sets the number of boxes, and the other rounds have to match it: a
        // bought box is kept as bit round * boxes + box, so rounds of different length would mix
        // up their bits. With 8 boxes and 4 rounds, both counted from 0, the last bit is 3 * 8 + 7
        // = 31.
        const size_t boxes = page.m_item.front().m_info.size();
        EXPECT_GE(boxes, 1u) << where;
        // bit round x boxes + box of one 32-bit mask
        EXPECT_LE(boxes * page.m_item.size(), 32u) << where;
        for (const auto& item : page.m_item) {
            EXPECT_EQ(item.m_info.size(), boxes) << where << " round " << item.m_id;
            for (const auto& box : item.m_info) {
                EXPECT_GT(box.m_count, 0)
                    << where << " round " << item.m_id << " box " << box.m_id << ": price";
                std::vector<int> ids;
                for (const auto& r : box.m_reward) ids.push_back(r.m_id);
                expectDistinct(where + " round " + std::to_string(item.m_id), ids);
            }
        }
        EXPECT_EQ(GameData::mRewardTable.at(page.m_activityItemID).rewardType, 7)
            << where << ": activeItemId is not an event piece";
    }
}

TEST_F(ShippedData, AlbumsHaveTwoPagesOfFourItemsInEveryRound) {
    const size_t rounds = GameData::mCollectionActivityData.size();
    ASSERT_GT(rounds, 0u) << "start-up album (data id 1) is empty";
    for (int kind : scheduledKinds()) {
        if (kind != 1 && kind != 3 && kind != 4) continue;
        // A map of its own, so the start-up album in GameData stays as it was loaded while the
        // kinds are parsed one after the other.
        CollectionActivityDataMap album;
        std::string error;
        ASSERT_TRUE(GameLoader::ParserCollectionActivityData(album, kind, &error)) << error;
        const std::string where = rowName("activityUI page", kind);
        // the lobby's re-read must replace every round of the start-up album
        ASSERT_EQ(album.size(), rounds) << where << ": rounds";
        for (size_t r = 0; r < rounds; ++r) {
            const auto* round = album.find(static_cast<int>(r));
            ASSERT_NE(round, nullptr) << where << ": round key " << r;
            const auto& data = **round;
            const std::string rw = where + " round " + std::to_string(r);
            EXPECT_GT(data.openBoxCostDic.get(data.id), 0) << rw << ": openBox";
            EXPECT_FALSE(data.rewardDic.empty()) << rw << ": round reward";
            // Collects the thresholds page by page, so item i of page p lands at index 4 * p + i:
            // item 2 of page 1 is entry 6. Missing pages and items end the test, so rates holds 8
            // values when it is read.
            std::vector<int> rates;
            for (int p = 0; p < 2; ++p) {
                const auto* page = data.pageDIc.find(p);
                ASSERT_NE(page, nullptr) << rw << ": page " << p;
                EXPECT_FALSE((*page)->rewardPageDic.empty()) << rw << " page " << p;
                for (int i = 0; i < 4; ++i) {
                    const auto* itemData = (*page)->ItemDatas.find(i);
                    ASSERT_NE(itemData, nullptr) << rw << " page " << p << ": item " << i;
                    EXPECT_GT((*itemData)->targetNum, 0) << rw << " page " << p << " item " << i;
                    rates.push_back((*itemData)->rate);
                }
            }
            // the weighted pick reads the sorted thresholds as item numbers
            EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end())) << rw << ": rates";
            // In rising order the last value is the largest, so a positive one means that there is
            // a range to draw from.
            EXPECT_GT(rates.back(), 0) << rw << ": rates";
        }
    }
}

TEST_F(ShippedData, EveryProgressFeatureHasItsMilestones) {
    // What a progress bar expects of its scoreReward rows: key selects them by m_activeId, most is
    // the number of claim flags and so the upper limit on milestones, and exactlyMost asks for
    // that full number.
    struct Key {
        int key;
        size_t most;
        int max;  // the bar's top
        bool exactlyMost;
    };
    std::vector<Key> keys = {{101, 5, 2500, false},
                             {102, 5, 100, true},
                             {103, 5, 2500, false},
                             {104, 32, 6000, false},
                             {105, 32, 6000, false}};
    std::set<int> windowKinds = {2, 10, 11};  // trade boards with a progress gift window
    // Adds keys for the events in the table. A kind that is scheduled twice puts its key in the
    // list twice, which repeats the check and changes nothing.
    for (const auto& [id, e] : GameData::mActiveEventData) {
        if (windowKinds.count(e->m_dataId)) keys.push_back({e->m_dataId, 5, 2500, false});
        if (e->m_dataId == 3) {
            // the Christmas album's window keys its milestones by the event row's id
            EXPECT_TRUE(id != 2 && id != 10 && id != 11 && (id < 101 || id > 105))
                << rowName("ActiveEventData", id) << ": id collides with another milestone key";
            keys.push_back({id, 5, 2500, false});
        }
    }
    for (const Key& k : keys) {
        const auto rows = milestones(k.key);
        const std::string where = "scoreReward activity " + std::to_string(k.key);
        ASSERT_FALSE(rows.empty()) << where << ": no milestone";
        EXPECT_LE(rows.size(), k.most) << where << ": more milestones than claim flags";
        if (k.exactlyMost) {
            EXPECT_EQ(rows.size(), k.most) << where;
        }
        // Starting at 0 makes the first milestone need a score above zero, and the strict
        // comparison below bars two milestones with the same score.
        int previous = 0;
        for (const auto& m : rows) {
            const std::string mw = rowName("scoreReward", m->m_id);
            ASSERT_FALSE(m->m_rewards.empty()) << mw << ": no reward";
            EXPECT_GT(m->m_count, previous) << mw << ": scores must rise";
            EXPECT_LE(m->m_count, k.max) << mw << ": beyond the bar";
            previous = m->m_count;
            if (m->m_rewards.front().m_id == -1) {
                // a discount step plays the badge of a price tier, which starts at 500
                EXPECT_TRUE(k.key == 101 || k.key == 103) << mw << ": discount step";
                EXPECT_GE(m->m_count, 500) << mw << ": discount step below the first tier";
            }
        }
    }
}

}  // namespace

// Chips are chips on every offer, reward and task a player reads, never "credits".
TEST_F(ShippedData, EachCurrencyHasOneNameInWhatThePlayerReads) {
    const std::filesystem::path data = BINGO_DATA_DIR;
    // The raw string needs the delimiter re because the pattern itself contains )", which would
    // end a plain raw string early. Group 2 is the text between the quotes, and \b keeps a longer
    // attribute such as filename from matching as name.
    const std::regex shown(R"re(\b(name|des|title|content|text)="([^"]*)")re");
    std::vector<std::filesystem::path> files;
    for (const char* table : {"rewardItems", "shopNew", "shopNew_ios", "taskkey", "Task"})
        files.push_back(data / "xmlData" / (std::string(table) + ".xml"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data / "Prefabs"))
        if (entry.path().extension() == ".xml") files.push_back(entry.path());
    for (const auto& file : files) {
        std::ifstream in(file);
        // A table that is missing or cannot be opened stops the test instead of passing as an
        // empty text.
        ASSERT_TRUE(in) << file;
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        // The iterator refers into text, which is why text is a named variable that outlives the
        // loop. A default-built iterator marks the end.
        for (std::sregex_iterator m(text.begin(), text.end(), shown), end; m != end; ++m) {
            std::string value = (*m)[2];
            // Lower case lets one search find credit, Credits and CREDIT. The lambda takes
            // unsigned char because tolower is undefined for most negative values, which bytes
            // beyond ASCII have where char is signed.
            std::transform(value.begin(), value.end(), value.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            EXPECT_EQ(value.find("credit"), std::string::npos)
                << file.filename() << ": " << (*m)[0];
        }
    }
}
