#include <climits>
#include <functional>
#include <set>

#include "PlayerTestSupport.h"
#include "SaveTestData.h"

#include "player/PlayerDataDetail.h"
#include "player/SaveFields.h"

using namespace save_test;
using engine::DateTime;
using save_fields::Presence;
using save_fields::SaveField;

namespace {

save_fields::SaveSource sourceOf(const SaveImage& image) {
    return {image.player, image.levels, image.album};
}
save_fields::SaveTarget targetOf(SaveImage& image) {
    return {image.player, image.levels, image.album};
}

std::vector<uint8_t> bytesOf(const SaveField& f, const SaveImage& image) {
    engine::BinaryWriter w;
    f.write(w, sourceOf(image));
    return w.take();
}

// Static defaults with one completion slot per city item, as a start-up read begins.
SaveImage freshImage() {
    SaveImage image;
    image.player.mItemGetTime.assign(PlayerFixture::kCities * 6, 0);
    return image;
}

// Every field away from its default.
SaveImage populatedImage() {
    SaveImage image{populatedState(), populatedLevels(), populatedAlbum()};
    image.player.mStarterRewardTaken = true;
    return image;
}

SaveImage parsed(const std::vector<uint8_t>& bytes, SaveImage image) {
    std::string error;
    EXPECT_TRUE(PlayerData::parseSave(bytes, image, &error)) << error;
    return image;
}

// Where the files of older versions end: anywhere after the head except inside these groups.
constexpr int kHeadRows = 15;
const std::set<int> kRowsInsideGroups = {17,  20,  23,  24,  26,  28,  29,  33,  36,
                                         37,  73,  74,  75,  76,  88,  91,  92,  112,
                                         113, 114, 115, 131, 132, 133, 137, 142, 145};

}  // namespace

class SaveFieldsTest : public PlayerFixture {};

// Each field alone: what it writes reads back whole, and its reader fills its own members and
// no other field's.
TEST_F(SaveFieldsTest, EveryFieldReadsBackWhatItWroteAndTouchesNothingElse) {
    const SaveImage source = populatedImage();
    const SaveImage fresh = freshImage();
    const auto fields = save_fields::table();
    for (const SaveField& f : fields) {
        SCOPED_TRACE(std::string(f.name));
        const std::vector<uint8_t> bytes = bytesOf(f, source);
        if (f.type != save_fields::SaveType::Version) {
            EXPECT_NE(bytes, bytesOf(f, fresh)) << "the populated value must differ";
        }

        SaveImage read = fresh;
        engine::BinaryReader reader(bytes);
        ASSERT_NO_THROW(f.read(reader, targetOf(read)));
        EXPECT_TRUE(reader.atEnd()) << "read " << reader.position() << " of " << bytes.size();
        EXPECT_EQ(bytesOf(f, read), bytes);
        for (const SaveField& other : fields) {
            if (&other != &f) {
                EXPECT_EQ(bytesOf(other, read), bytesOf(other, fresh)) << other.name;
            }
        }
    }
}

TEST_F(SaveFieldsTest, TheTableFollowsTheGoldenFileRowByRow) {
    const auto fields = save_fields::table();
    std::set<std::string_view> names;
    int row = 0;
    for (const SaveField& f : fields) {
        EXPECT_TRUE(names.insert(f.name).second) << "twice: " << f.name;
        EXPECT_TRUE(f.row == row || f.row == row + 1) << f.name << " at row " << f.row;
        row = f.row;
    }
    const SaveImage golden = goldenImage();
    const std::vector<Row> rows = goldenRows();
    ASSERT_EQ(row, rows.back().row);
    for (const Row& r : rows) {
        engine::BinaryWriter w;
        save_fields::writeRow(w, sourceOf(golden), r.row);
        EXPECT_EQ(w.bytes(), r.bytes) << "row " << r.row;
    }
}

// A shorter file ends before some group: the fields before it are read as from the whole file,
// and every later field keeps what the target held, unless a fallback of its row stands in. A
// file that ends before a field that is not optional is damaged.
TEST_F(SaveFieldsTest, AFileEndingBetweenTwoRowsKeepsWhatTheTargetHeldOrIsDamaged) {
    const auto fields = save_fields::table();
    const SaveImage seed = populatedImage();
    const SaveImage whole = parsed(goldenBytesThrough(goldenRows().back().row), seed);
    std::set<int> fallbackRows;
    for (const SaveField& f : fields) {
        if (f.absent) fallbackRows.insert(f.row);
    }
    for (size_t cut = 0; cut < fields.size(); ++cut) {
        SCOPED_TRACE("the file ends before " + std::string(fields[cut].name));
        if (cut > 0 && fields[cut - 1].row == fields[cut].row) continue;  // inside a row
        if (fields[cut].row <= kHeadRows || kRowsInsideGroups.contains(fields[cut].row)) {
            SaveImage damaged = seed;
            std::string error;
            EXPECT_FALSE(
                PlayerData::parseSave(goldenBytesThrough(fields[cut].row - 1), damaged, &error));
            EXPECT_EQ(error.rfind(std::string(fields[cut].name) + ": ", 0), 0u) << error;
            continue;
        }
        const SaveImage read = parsed(goldenBytesThrough(fields[cut].row - 1), seed);
        const bool noFallbacks = fields[cut].presence == Presence::EndsFile;
        for (size_t i = 0; i < fields.size(); ++i) {
            const SaveField& f = fields[i];
            if (i < cut) {
                EXPECT_EQ(bytesOf(f, read), bytesOf(f, whole)) << f.name;
            } else if (noFallbacks || !fallbackRows.contains(f.row)) {
                EXPECT_EQ(bytesOf(f, read), bytesOf(f, seed)) << f.name;
            }
        }
    }
}

TEST_F(SaveFieldsTest, EachFallbackStandsInForItsMissingGroup) {
    struct Cut {
        int before;  // the file ends before this row
        bool tasksDrawn;
        bool achievementsMoved;
        bool shopGiftCleared;
    };
    const Cut cuts[] = {
        {16, false, false, false},  // nothing after the head is read, no fallback runs
        {51, true, true, true},
        {63, false, true, true},
        {144, false, false, true},
    };
    const SaveImage seed = populatedImage();
    const SaveImage whole = parsed(goldenBytesThrough(goldenRows().back().row), seed);
    for (const Cut& c : cuts) {
        SCOPED_TRACE("the file ends before row " + std::to_string(c.before));
        const PlayerState s = parsed(goldenBytesThrough(c.before - 1), seed).player;
        if (c.tasksDrawn) {
            const std::set<int32_t> drawn(s.taskList.begin(), s.taskList.begin() + 4);
            EXPECT_EQ(drawn.size(), 4u);
            EXPECT_GE(*drawn.begin(), 1);  // index 0 is never offered
            EXPECT_LT(*drawn.rbegin(), kDailyTasks);
            EXPECT_EQ(s.taskListState, (std::array<int32_t, 8>{}));
        } else if (c.before <= 51) {
            EXPECT_EQ(s.taskList, seed.player.taskList);
        }
        if (c.achievementsMoved) {
            // From the by-position states the file held, or else the target.
            const auto& positions = c.before > 51 ? whole.player.achievementListState
                                                  : seed.player.achievementListState;
            for (int p = 0; p < kTaskRows - 16; ++p)
                EXPECT_EQ(s.newachievementListState.get(kAchievementIdBase + 16 + p, -1),
                          positions[static_cast<size_t>(p)])
                    << p;
        } else {
            EXPECT_EQ(s.newachievementListState, c.before <= 63
                                                     ? seed.player.newachievementListState
                                                     : whole.player.newachievementListState);
        }
        EXPECT_EQ(s.mIsShopDailyFreeGiftGet, !c.shopGiftCleared);
        EXPECT_EQ(s.mTodayGiftId, c.shopGiftCleared ? -1 : seed.player.mTodayGiftId);
    }
}

// Damage is reported with the field it was found in; nothing is taken from such a file.
TEST_F(SaveFieldsTest, MalformedFieldsAreRejectedNamingTheField) {
    struct Damage {
        std::string_view field;
        std::vector<uint8_t> bytes;
    };
    const Damage cases[] = {
        {"mItemNum", goldenWith(5, cat({h("0d000000"), zeros(52)}))},
        {"mHeadIcon", goldenWith(11, h("ffffffffff0f"))},
        {"mCollect", goldenWith(12, h("ffffffff"))},
        {"mItemGetTime", goldenWith(16, cat({h("19000000"), zeros(100)}))},
        {"mLastSignInTime", goldenWith(22, txt("yesterday"))},
        {"continuousSignInDay", goldenBytesThrough(22)},  // the file stops inside a group
        {"mCollectBuildItem", goldenWith(53, cat({h("c8000000"), zeros(200)}))},
        {"newachievementListState", goldenWith(63, h("ffffff7f"))},
        {"playNewModePassCount", goldenWith(77, h("ffffff7f"))},
        {"InIslandDic", goldenWith(85, h("ffffffff"))},
        {"m_playerLevelData", goldenWith(86, h("ffffff0f"))},
        {"Collection", goldenWith(95, cat({h("01000000"), zeros(16), h("ffffff7f")}))},
        {"m_activeTime", goldenWith(99, h("ffffffff"))},
        {"m_giftDatetime",
         goldenWith(113, cat({h("03000000"), txt("1/1/2026"), txt("1/1/2026"), txt("1/1/2026")}))},
        {"mRecivedInviteStartTime", goldenWith(132, txt("soon"))},
        {"mGiftHigh", goldenWith(146, cat({h("01040000"), zeros(8 * 1025)}), 148)},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(std::string(d.field));
        SaveImage read = freshImage();
        std::string error;
        EXPECT_FALSE(PlayerData::parseSave(d.bytes, read, &error));
        EXPECT_EQ(error.rfind(std::string(d.field) + ": ", 0), 0u) << error;
    }
}

// The level's clamp comes after the experience's in the table; the experience is bounded by the
// level as its clamp leaves it.
TEST_F(SaveFieldsTest, ClampsBoundTheExperienceByTheClampedLevel) {
    struct Case {
        int32_t level, exp;
        int32_t wantLevel, wantExp;
    };
    const Case cases[] = {
        {0, 10, 1, 10},
        {0, 500, 1, 49},
        {5000, INT_MAX, player_detail::kTopLevel, player_detail::kTopLevel * 50 - 1},
        {INT_MIN, -3, 1, 0},
        {12, 42, 12, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " / " + std::to_string(c.exp));
        PlayerState s;
        s.mLevel = c.level;
        s.mExp.set(c.exp);
        save_fields::clampAll(s, engine::Clock::now());
        EXPECT_EQ(s.mLevel, c.wantLevel);
        EXPECT_EQ(s.mExp.get(), c.wantExp);
    }
}
