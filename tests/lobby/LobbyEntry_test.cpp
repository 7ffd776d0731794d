// How the lobby greets the player, without the lobby.
#include "lobby/LobbyEntry.h"

#include <gtest/gtest.h>

#include "core/GameData.h"

namespace {

using lobbyEntry::Tutorial;

TEST(LobbyEntry, EachStageOfTheTutorialEntersTheLobbyItsOwnWay) {
    struct Case {
        const char* name;
        Tutorial t;
        bool firstRun, returning, justPast;
        bool guidesFirstTime;  // with the first time after the tutorial set
    };
    // The first two flags of each state are the rounds still to play, the third the last step.
    // With the second round pending it is a first run whatever the first flag says in these rows.
    // With both rounds done, the third flag chooses between returning (set) and just past (clear).
    // The last row fits none of the three, so callers can't assume that one of them holds.
    const Case cases[] = {
        {"both rounds still to play", {true, true, true}, true, false, false, false},
        {"the second round next", {false, true, true}, true, false, false, false},
        {"past both rounds", {false, false, true}, false, true, false, true},
        {"past both rounds, short of the last step",
         {false, false, false},
         false,
         false,
         true,
         true},
        {"the first round still to play alone", {true, false, true}, false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyEntry::firstRun(c.t), c.firstRun) << c.name;
        EXPECT_EQ(lobbyEntry::returning(c.t), c.returning) << c.name;
        EXPECT_EQ(lobbyEntry::justPastTutorial(c.t), c.justPast) << c.name;
        EXPECT_EQ(lobbyEntry::guides(c.t, true), c.guidesFirstTime) << c.name;
        // Without the first time after the tutorial no state guides, not even the two that do so
        // one line above.
        EXPECT_FALSE(lobbyEntry::guides(c.t, false)) << c.name;
    }
}

// The guide's lessons after the tutorial, by the step the player is on.
TEST(LobbyEntry, EachGuideLessonIsDueOnItsOwnStepTheFirstTimeAfterTheTutorial) {
    using lobby_guide::Step;
    const Tutorial past{false, false, true};
    const Tutorial secondRoundNext{false, true, true};
    struct Case {
        const char* name;
        Tutorial t;
        bool firstTime;
        Step step;
        bool shop, tasks;
    };
    const Case cases[] = {
        {"past the tutorial, shop next", past, true, Step::Shop, true, false},
        {"past the tutorial, tasks next", past, true, Step::Tasks, false, true},
        {"past the tutorial, all done", past, true, Step::Done, false, false},
        {"a later start, shop next", past, false, Step::Shop, false, false},
        {"a later start, tasks next", past, false, Step::Tasks, false, false},
        {"the second round still to play", secondRoundNext, true, Step::Shop, false, false},
    };
    for (const Case& c : cases) {
        // Only the shop lesson looks at the tutorial state. The tasks lesson gets just the
        // first-time flag and the step, so in the secondRoundNext row it is not due because the
        // step is Shop, not because a round is pending.
        EXPECT_EQ(lobbyEntry::shopLessonDue(c.t, c.firstTime, c.step), c.shop) << c.name;
        EXPECT_EQ(lobbyEntry::tasksLessonDue(c.firstTime, c.step), c.tasks) << c.name;
    }
}

TEST(LobbyEntry, TheWelcomesCloseBringsTheButtonsBackOnlyPastTheTutorialWithNoChooser) {
    // The third tutorial flag makes no difference here: with both rounds done and no chooser the
    // buttons return either way. One pending round, or the chooser, is enough to keep them away.
    EXPECT_TRUE(lobbyEntry::buttonsBackAfterWelcome({false, false, true}, false));
    EXPECT_TRUE(lobbyEntry::buttonsBackAfterWelcome({false, false, false}, false));
    EXPECT_FALSE(lobbyEntry::buttonsBackAfterWelcome({false, false, true}, true));
    EXPECT_FALSE(lobbyEntry::buttonsBackAfterWelcome({true, false, true}, false));
    EXPECT_FALSE(lobbyEntry::buttonsBackAfterWelcome({false, true, true}, false));
}

// Three featured modes: bit 0 -> room 101 (level 5), bit 1 -> room 102 (level 8), bit 2 ->
// room 103, which the level table lacks.
class LobbyEntryModeTest : public ::testing::Test {
  protected:
    // The level table is shared by the whole program, so it is emptied before the two rows go in
    // and again in TearDown. A row left over for room 103 would spoil the case of a mode without
    // one.
    void SetUp() override {
        GameData::clearAll();
        for (auto [room, level] : {std::pair{101, 5}, std::pair{102, 8}}) {
            levelData row;
            row.mId = room;
            row.mLevel = level;
            GameData::mLevelData.add(room, row);
        }
        modes.add(0, 101);
        modes.add(1, 102);
        modes.add(2, 103);
    }
    void TearDown() override { GameData::clearAll(); }
    engine::OrderedMap<int, int> modes;
};

TEST_F(LobbyEntryModeTest, TheFirstModeOpenedAndNotYetIntroducedIsIntroduced) {
    struct Case {
        const char* name;
        int level, shown;
        int room, bit;  // -1: none
    };
    // Modes are tried from the lowest bit up, skipping those already shown, and a level equal to
    // the room's is enough. At level 9 with 0b1 shown, bit 0 is skipped and room 102 opens, since
    // 9 reaches 8. At level 7 it does not, so nothing is introduced.
    const Case cases[] = {
        {"below every mode's level", 4, 0, -1, -1},
        {"the first mode's level", 5, 0, 101, 0},
        {"both open, the first comes first", 9, 0, 101, 0},
        {"the first introduced, the second is next", 9, 0b1, 102, 1},
        {"the second not yet open", 7, 0b1, -1, -1},
        {"both introduced; a mode without a row is passed over", 99, 0b11, -1, -1},
        {"only the second introduced", 9, 0b10, 101, 0},
    };
    for (const Case& c : cases) {
        const auto mode = lobbyEntry::modeToIntroduce(modes, c.level, c.shown);
        EXPECT_EQ(mode ? mode->room : -1, c.room) << c.name;
        EXPECT_EQ(mode ? mode->bit : -1, c.bit) << c.name;
    }
}

TEST_F(LobbyEntryModeTest, AnIntroductionIsMarkedOnceInItsBit) {
    int32_t bits = 0;
    // The new field is the return value, so a caller has to store it. Marking bit 1 in 0 gives
    // 0b10, and marking it again changes nothing.
    bits = lobbyEntry::markModeShown(bits, 1);
    EXPECT_EQ(bits, 0b10);
    EXPECT_TRUE(lobbyEntry::modeShown(bits, 1));
    EXPECT_FALSE(lobbyEntry::modeShown(bits, 0));
    EXPECT_EQ(lobbyEntry::markModeShown(bits, 1), 0b10);
    // Bit 33 shares the field's bit 1.
    EXPECT_TRUE(lobbyEntry::modeShown(bits, 33));
    // Bit 31 is the sign bit of an int32_t, so the field turns negative here and the lookup must
    // still find the mark.
    EXPECT_TRUE(lobbyEntry::modeShown(lobbyEntry::markModeShown(0, 31), 31));
}

TEST(LobbyEntry, TheRatingsWaitCountsDownOneVisitAtATime) {
    int32_t left = 2;
    // True means that one visit was taken off the wait. Starting from 2, two visits answer true
    // and the third false, with the count resting at 0.
    EXPECT_TRUE(lobbyEntry::countDownRateWait(left));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(lobbyEntry::countDownRateWait(left));
    EXPECT_EQ(left, 0);
    EXPECT_FALSE(lobbyEntry::countDownRateWait(left));
    EXPECT_EQ(left, 0);
    left = -3;  // a damaged count is left alone
    EXPECT_FALSE(lobbyEntry::countDownRateWait(left));
    EXPECT_EQ(left, -3);
}

TEST(LobbyEntry, TheWheelsTutorialGivesATicketOnlyToAPlayerOutOfThem) {
    EXPECT_TRUE(lobbyEntry::spinTeachGivesTicket(0));
    // A negative ticket count is treated like an empty one.
    EXPECT_TRUE(lobbyEntry::spinTeachGivesTicket(-1));
    EXPECT_FALSE(lobbyEntry::spinTeachGivesTicket(1));
}

}  // namespace
