// When a round ends and how it takes its leave, as plain rules over the room's count.

#include "round/RoundEnd.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(RoundEnd, TheRoundEndsWhenTheRoomHasNoBingoLeftOrTheTreasureCardsAreDone) {
    struct Case {
        int roomLeft;
        bool treasureDone;
        bool over;
    };
    for (const Case& c : {Case{3, false, false}, Case{1, false, false}, Case{0, false, true},
                          Case{-1, false, true}, Case{5, true, true}}) {
        RoundEnd e;
        roundEnd::check(e, c.roomLeft, c.treasureDone);
        EXPECT_EQ(e.over, c.over) << c.roomLeft << " " << c.treasureDone;
    }
}

TEST(RoundEnd, AnEndedRoundStaysEnded) {
    RoundEnd e;
    roundEnd::check(e, 0, false);
    roundEnd::check(e, 10, false);
    EXPECT_TRUE(e.over);
}

TEST(RoundEnd, RivalsAndClaimsTakeTheRoomsBingosDownToNone) {
    int room = 2;
    EXPECT_TRUE(roundEnd::rivalCalls(room));
    roundEnd::takeRoomBingo(room);
    EXPECT_EQ(room, 0);
    EXPECT_FALSE(roundEnd::rivalCalls(room));
    roundEnd::takeRoomBingo(room);
    EXPECT_EQ(room, 0);
    room = -2;  // a damaged count is held at none
    EXPECT_FALSE(roundEnd::rivalCalls(room));
    EXPECT_EQ(room, 0);
}

TEST(RoundEnd, OnlyTreasureModesWithCardsToCompleteAreDoneWhenComplete) {
    EXPECT_FALSE(roundEnd::cardsDoneWhenComplete(GameMode_normal));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure1));
    EXPECT_FALSE(roundEnd::cardsDoneWhenComplete(GameMode_treasure2));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure3));
    EXPECT_TRUE(roundEnd::cardsDoneWhenComplete(GameMode_treasure4));
}

TEST(RoundEnd, TheLeavePraisesAPerfectRoundOrOffersTheDaubAlert) {
    EXPECT_TRUE(roundEnd::perfect(0, 1));
    EXPECT_FALSE(roundEnd::perfect(0, 0)) << "no bingo, no praise";
    EXPECT_FALSE(roundEnd::perfect(1, 4));
    EXPECT_FALSE(roundEnd::offersDaubAlert(2, false, false));
    EXPECT_TRUE(roundEnd::offersDaubAlert(3, false, false));
    EXPECT_FALSE(roundEnd::offersDaubAlert(3, true, false)) << "in use";
    EXPECT_FALSE(roundEnd::offersDaubAlert(9, false, true)) << "bought today";
}

TEST(RoundEnd, TheEndBarStartsOnceAndOnlyWhenTheRoundIsOver) {
    RoundEnd e;
    EXPECT_FALSE(roundEnd::startBar(e));
    e.over = true;
    EXPECT_TRUE(roundEnd::startBar(e));
    EXPECT_FALSE(roundEnd::startBar(e));
}

// A screen whose holds last a set number of looks; it writes down each question it is asked.
class ScriptedWatch : public LeaveWatch {
  public:
    int covers = 0, shakes = 0, flags = 0;
    std::vector<int> cardFrames;
    int coverAfterWalk = 0;  // looks of the cover that a walk's line brings once it stops
    std::string asked;

    bool coversPlay() override { return hold(covers, "c"); }
    bool cardsShake() override { return hold(shakes, "s"); }
    bool cardMoves(int card) override {
        return hold(cardFrames[static_cast<size_t>(card)], std::to_string(card));
    }
    bool flagsWalk() override {
        if (hold(flags, "f")) return true;
        if (coverAfterWalk > 0) covers = std::exchange(coverAfterWalk, 0);
        return false;
    }

  private:
    bool hold(int& looks, const std::string& what) {
        asked += what;
        if (looks <= 0) return false;
        --looks;
        return true;
    }
};

// Runs the waits to the exit: what each look waited for ("1.2", "frame", "0.3"), in order.
std::vector<std::string> waitsToExit(ScriptedWatch& watch, int cards) {
    LeaveWaits waits;
    std::vector<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const LeaveNext n = roundEnd::waitToLeave(waits, cards, watch);
        if (n.kind == LeaveNext::exit) return seen;
        seen.push_back(n.kind == LeaveNext::nextFrame ? "frame" : std::to_string(n.seconds));
    }
    ADD_FAILURE() << "the waits never end";
    return seen;
}

TEST(RoundEnd, TheEndBarReportsTheTutorialRoundsEndOnce) {
    struct Case {
        const char* name;
        bool tutorialRound;
        bool reportedBefore;
        bool reports;
    };
    for (const Case& c : {Case{"the tutorial round's first end", true, false, true},
                          Case{"already reported", true, true, false},
                          Case{"another round", false, false, false}}) {
        Lessons l;
        l.over = c.reportedBefore;
        EXPECT_EQ(roundEnd::endsTutorial(l, c.tutorialRound), c.reports) << c.name;
        EXPECT_EQ(l.over, c.reportedBefore || c.tutorialRound) << c.name;
        EXPECT_FALSE(roundEnd::endsTutorial(l, c.tutorialRound)) << c.name << ": once";
    }
}

TEST(RoundEnd, NothingHoldsTheLeaveButItsBreath) {
    ScriptedWatch watch;
    watch.cardFrames = {0, 0};
    EXPECT_EQ(waitsToExit(watch, 2), (std::vector<std::string>{std::to_string(0.3)}));
    EXPECT_EQ(watch.asked, "cs01f");
}

TEST(RoundEnd, TheLeaveWaitsForCoversThenShakesThenEachCardInTurn) {
    ScriptedWatch watch;
    watch.covers = 2;
    watch.shakes = 1;
    watch.cardFrames = {1, 2};
    const std::string cover = std::to_string(1.2), shake = std::to_string(1.1);
    EXPECT_EQ(waitsToExit(watch, 2),
              (std::vector<std::string>{cover, cover, shake, "frame", "frame", "frame",
                                        std::to_string(0.3)}));
    // A card that has stopped is not looked at again while a later one moves.
    EXPECT_EQ(watch.asked, "cccss00111f");
}

TEST(RoundEnd, AWalkedFlagStartsTheWaitsOver) {
    ScriptedWatch watch;
    watch.cardFrames = {0};
    watch.flags = 1;           // walks at the first look, stops at the second
    watch.coverAfterWalk = 1;  // and its line brings a cover
    const std::vector<std::string> seen = waitsToExit(watch, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"frame", std::to_string(1.2), std::to_string(0.3)}));
    EXPECT_EQ(watch.asked, "cs0ffccs0f");
}

TEST(RoundEnd, TheExitStepsByModeAndOffer) {
    struct Case {
        const char* name;
        bool cardsDone, offer;
        std::vector<ExitStep> steps;
        float secondsToLast;
    };
    const Case cases[] = {
        {"lines", false, false, {ExitStep::regroup, ExitStep::shrink, ExitStep::settle}, 4.0f},
        {"lines, offer", false, true, {ExitStep::regroup, ExitStep::shrink, ExitStep::offer}, 4.5f},
        {"cards done when complete", true, true, {ExitStep::closeCards, ExitStep::settle}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ExitStep> steps;
        float seconds = 0;
        ExitStep at = ExitStep::slideOff;
        while (at != ExitStep::settle && at != ExitStep::offer) {
            const ExitNext next = roundEnd::afterExitStep(at, c.cardsDone, c.offer);
            steps.push_back(next.step);
            seconds += next.after;
            at = next.step;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_FLOAT_EQ(seconds, c.secondsToLast);
    }
    const ExitNext closed = roundEnd::afterExitStep(ExitStep::offer, false, true);
    EXPECT_EQ(closed.step, ExitStep::settle);
    EXPECT_FLOAT_EQ(closed.after, 0.5f);
}

TEST(RoundEnd, TheRoundIsSettledOrLeftOnceAndNeverBoth) {
    RoundEnd settled;
    EXPECT_TRUE(roundEnd::startExit(settled));
    EXPECT_FALSE(roundEnd::startExit(settled));
    EXPECT_TRUE(roundEnd::settle(settled));
    EXPECT_FALSE(roundEnd::settle(settled));
    EXPECT_FALSE(roundEnd::leave(settled));
    EXPECT_FALSE(roundEnd::stillOpen(settled));

    RoundEnd left;
    EXPECT_TRUE(roundEnd::leave(left));
    EXPECT_FALSE(roundEnd::leave(left));
    EXPECT_FALSE(roundEnd::settle(left));
    EXPECT_FALSE(roundEnd::startExit(left)) << "no exit once the player left";
}

LeftBingoMap rivalRows(std::initializer_list<int> ids) {
    LeftBingoMap rows;
    for (int id : ids) {
        auto row = std::make_shared<LeftBingo>();
        row->ID = id;
        rows.add(id, row);
    }
    return rows;
}

TEST(RoundEnd, RivalsPlayTheRowOfTheirBallInTheRoundsGroup) {
    const LeftBingoMap rows = rivalRows({0, 9, 84, 159});
    struct Case {
        int drawn, group;
        int row;  // -1: none
        bool fellBack;
    };
    for (const Case& c : {Case{1, 0, 0, false}, Case{10, 1, 84, false}, Case{10, 2, 159, false},
                          Case{10, 3, 9, true}, Case{2, 0, -1, false}, Case{2, 4, -1, true}}) {
        bool fellBack = !c.fellBack;
        const LeftBingo* row = roundEnd::rivalChances(rows, c.drawn, c.group, fellBack);
        EXPECT_EQ(row ? row->ID : -1, c.row) << c.drawn << " of group " << c.group;
        EXPECT_EQ(fellBack, c.fellBack) << c.drawn << " of group " << c.group;
    }
}

TEST(RoundEnd, ARivalCallsWhenItsDrawFallsUnderTheRate) {
    struct Case {
        float drawn, rate;
        bool calls;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         {Case{0.1f, 0.25f, true}, Case{0.25f, 0.25f, false}, Case{0.9f, 0.25f, false},
          Case{0.0f, 0.0f, false}, Case{0.99f, 1.0f, true}, Case{1.0f, 1.0f, false},
          Case{0.0f, -0.5f, false}, Case{0.5f, nan, true}}) {
        EXPECT_EQ(roundEnd::rivalTakesChance(c.drawn, c.rate), c.calls)
            << c.drawn << " against " << c.rate;
    }
}

TEST(RoundEnd, RivalsRankInTurnAndLaterRanksShareTheLastPicture) {
    RoundEnd e;
    EXPECT_EQ(roundEnd::rankRival(e), 1);
    EXPECT_EQ(roundEnd::rankRival(e), 2);
    EXPECT_EQ(e.rivalBingos, 2);
    EXPECT_EQ(roundEnd::rankPicture(3), 3);
    EXPECT_EQ(roundEnd::rankPicture(9), 9);
    EXPECT_EQ(roundEnd::rankPicture(41), 9);
}

TEST(RoundEnd, TheRoomsCountAlarmsFromFiveLeft) {
    EXPECT_FALSE(roundEnd::countAlarms(6));
    EXPECT_TRUE(roundEnd::countAlarms(5));
    EXPECT_TRUE(roundEnd::countAlarms(0));
}

TEST(RoundEnd, AFinishedRoundCountsInItsRoomByMode) {
    std::array<int32_t, 3> lineGames{};
    std::vector<engine::OrderedMap<GameMode, int32_t>> modeGames;
    roundEnd::countFinished(lineGames, modeGames, 1, GameMode_normal);
    roundEnd::countFinished(lineGames, modeGames, 1, GameMode_normal);
    roundEnd::countFinished(lineGames, modeGames, 3, GameMode_normal);  // beyond the counts
    roundEnd::countFinished(lineGames, modeGames, -1, GameMode_normal);
    EXPECT_EQ(lineGames, (std::array<int32_t, 3>{0, 2, 0}));
    EXPECT_TRUE(modeGames.empty());

    roundEnd::countFinished(lineGames, modeGames, 2, GameMode_treasure1);
    roundEnd::countFinished(lineGames, modeGames, 2, GameMode_treasure1);
    roundEnd::countFinished(lineGames, modeGames, 2, GameMode_treasure4);
    roundEnd::countFinished(lineGames, modeGames, 102, GameMode_treasure3);  // a featured room
    ASSERT_EQ(modeGames.size(), 3u);
    EXPECT_EQ(*modeGames[2].find(GameMode_treasure1), 2);
    EXPECT_EQ(*modeGames[2].find(GameMode_treasure4), 1);
    EXPECT_EQ(modeGames[0].size(), 0u);
    EXPECT_EQ(lineGames, (std::array<int32_t, 3>{0, 2, 0})) << "modes leave the line games be";
}

TEST(RoundEnd, TheFinishedRoundsAreReadBackAsTheyWereCounted) {
    std::array<int32_t, 3> lineGames{};
    std::vector<engine::OrderedMap<GameMode, int32_t>> modeGames;
    for (int k = 0; k < 2; ++k) roundEnd::countFinished(lineGames, modeGames, 1, GameMode_normal);
    roundEnd::countFinished(lineGames, modeGames, 2, GameMode_treasure2);
    struct Case {
        const char* name;
        int room;
        GameMode mode;
        int32_t finished;
    };
    for (const Case& c : {Case{"line games of the room", 1, GameMode_normal, 2},
                          Case{"a room without any", 0, GameMode_normal, 0},
                          Case{"a room beyond the line counts", 3, GameMode_normal, 0},
                          Case{"a negative room", -1, GameMode_normal, 0},
                          Case{"the mode's games of the room", 2, GameMode_treasure2, 1},
                          Case{"another mode of the room", 2, GameMode_treasure3, 0},
                          Case{"the line games do not count for a mode", 1, GameMode_treasure2, 0},
                          Case{"a room beyond the mode counts", 5, GameMode_treasure2, 0},
                          Case{"a negative room in a mode", -1, GameMode_treasure2, 0}})
        EXPECT_EQ(roundEnd::finishedIn(lineGames, modeGames, c.room, c.mode), c.finished) << c.name;
}

TEST(RoundEnd, TheStoredCountOfFinishedRoundsAlternates) {
    EXPECT_EQ(roundEnd::nextCompleteCount(0), 1);
    EXPECT_EQ(roundEnd::nextCompleteCount(1), 0);
    EXPECT_EQ(roundEnd::nextCompleteCount(7), 0) << "a damaged count starts over";
}

TEST(RoundEnd, TheRoundIsNamedByRoomCardsAndMode) {
    EXPECT_EQ(roundEnd::playedAs(0, 2, GameMode_normal), "1_2_GameMode_normal,");
    EXPECT_EQ(roundEnd::playedAs(102, 4, GameMode_treasure3), "103_4_GameMode_treasure3,");
    EXPECT_EQ(roundEnd::playedAs(1, 1, static_cast<GameMode>(99)), "2_1_GameMode_none,");
}

}  // namespace

namespace {

LeftBingoMap chanceRows(std::initializer_list<int> ids) {
    LeftBingoMap rows;
    for (int id : ids) {
        auto row = std::make_shared<LeftBingo>();
        row->ID = id;
        row->Times = id % 7 + 1;
        row->Interval = 0.5f + static_cast<float>(id) / 100;
        row->Rate = 0.25f;
        rows.add(id, row);
    }
    return rows;
}

TEST(RoundEnd, TheRivalsPlanSaysWhatTheTableLackedOnTheWay) {
    const LeftBingoMap rows = chanceRows({0, 9, 84});
    struct Case {
        const char* what;
        int drawn, group;
        int row;  // the row the tries come from, -1 for none
        std::vector<std::string> faults;
    };
    const std::vector<Case> cases = {
        {"its own group", 10, 1, 84, {}},
        {"group 0", 1, 0, 0, {}},
        {"a group without rows",
         10,
         3,
         9,
         {"no leftbingo rows for ball group 3; the rivals play group 0"}},
        {"no row in group 0", 2, 0, -1, {"no leftbingo row for ball 2"}},
        {"neither",
         2,
         4,
         -1,
         {"no leftbingo rows for ball group 4; the rivals play group 0",
          "no leftbingo row for ball 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const roundEnd::RivalPlan plan = roundEnd::rivalPlan(rows, c.drawn, c.group);
        EXPECT_EQ(plan.faults, c.faults);
        if (c.row < 0) {
            EXPECT_EQ(plan.tries, 0) << "no row, no try";
            continue;
        }
        const LeftBingo& row = **rows.find(c.row);
        EXPECT_EQ(plan.tries, row.Times);
        EXPECT_FLOAT_EQ(plan.interval, row.Interval);
        EXPECT_FLOAT_EQ(plan.rate, row.Rate);
    }
}

// A try draws its value, then for a rival who calls its face, its name and its call, from the
// one generator: a seed plays the same rivals whatever else the round shows.
TEST(RoundEnd, ARivalsTryDrawsItsValueThenTheCallersLookAndSoundInThatOrder) {
    struct Case {
        const char* what;
        float rate;
        int roomLeft, names;
        bool took, called;
        int leftAfter;
    };
    const Case cases[] = {
        {"a rival calls", 1.5f, 3, 12, true, true, 2},
        {"a rival calls, no names", 1.5f, 3, 0, true, true, 2},
        {"the try fails", -1.0f, 3, 12, false, false, 3},
        {"nothing left to call", 1.5f, 0, 12, true, false, 0},
        {"a count below zero is held at zero", 1.5f, -2, 12, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Rng rng(77), replay(77);
        RoundEnd e;
        e.rivalBingos = 4;
        int left = c.roomLeft;
        const roundEnd::RivalTry t = roundEnd::rivalTry(e, rng, c.rate, left, c.names);
        EXPECT_EQ(t.took, c.took);
        EXPECT_EQ(t.called, c.called);
        EXPECT_EQ(left, c.leftAfter);
        EXPECT_EQ(e.rivalBingos, c.called ? 5 : 4);

        replay.value();
        if (c.called) {
            EXPECT_EQ(t.rank, 5);
            EXPECT_EQ(t.look.face, replay.rangeInclusive(0, 7));
            EXPECT_EQ(t.look.name, c.names > 0 ? replay.rangeInclusive(0, c.names - 1) : -1);
            EXPECT_EQ(t.sound, replay.rangeInclusive(1, 3));
            EXPECT_GE(t.sound, 1);
            EXPECT_LE(t.sound, 3);
        }
        EXPECT_EQ(rng.nextU64(), replay.nextU64()) << "no draw more or fewer";
    }
}

TEST(RoundEnd, ARivalsLookCoversEveryFaceAndName) {
    engine::Rng rng(5);
    std::vector<int> faces(8), names(3);
    for (int i = 0; i < 400; ++i) {
        const roundEnd::RivalLook look = roundEnd::rivalLook(rng, 3);
        ASSERT_GE(look.face, 0);
        ASSERT_LT(look.face, 8);
        ASSERT_GE(look.name, 0);
        ASSERT_LT(look.name, 3);
        ++faces[static_cast<size_t>(look.face)];
        ++names[static_cast<size_t>(look.name)];
    }
    for (int n : faces) EXPECT_GT(n, 0);
    for (int n : names) EXPECT_GT(n, 0);
    EXPECT_EQ(roundEnd::rivalLook(rng, 0).name, -1);
}

}  // namespace
