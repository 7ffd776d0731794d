// Treasure rounds: the set-up of each mode, what daubs do on treasure cards, the flags' walks,
// and a seeded round of every mode played to its end.

#include <map>
#include <set>
#include <stdexcept>

#include "engine/ui/Slider.h"
#include "rewards/ui_settleMent.h"
#include "round/RoundFixture.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

// Rooms whose rows offer each mode in the shipped tables.
constexpr int kMode1Room = 1, kMode2Room = 2, kMode3Room = 102, kMode4Room = 103;

// Enters treasure rounds, daubs chosen cells and checks the mode's card state, the claims and the
// scene nodes. Most tests daub through force, which needs no ball, then run the clock just short
// of an expected moment and just past it. The fixtures for modes 2 and 3 build on this class, and
// the last test plays whole rounds with called balls only. A table row has to be changed before
// enterRound, because the set-up reads it there, and loops that enter several rounds call newWorld
// before each one.
class TreasureRoundTest : public RoundTest {
  protected:
    // Daubs the cell at position index pos (column + row * 5) as a power-up would.
    void force(int board, int pos) {
        // Position 13, for example, is column 3, row 2. The cell is forced before the click, so
        // the tests can daub a number that no ball has called.
        gm->forceCell(board, pos % 5, pos / 5);
        gm->clickCell(board, pos % 5, pos / 5);
    }
    bool daubedAt(int board, int pos) const { return daubed(board, pos % 5, pos / 5); }
    template <class T>
    T* state() const {
        // Gives null when the round has no mode object or one of another type, so a round that
        // came up in the wrong mode fails the tests' null checks.
        return dynamic_cast<T*>(gm->mNewModeGame.get());
    }
    static ui_settleMent* settlement() {
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        // Null while the canvas or the screen does not exist yet, which lets callers poll this
        // after every frame until the results appear.
        engine::Node* screen = canvas ? canvas->find("UI_SettleMent(Clone)") : nullptr;
        return screen ? screen->getComponent<ui_settleMent>() : nullptr;
    }
};

TEST_F(TreasureRoundTest, TheLineGameHasNoCardState) {
    enterRound(2);
    EXPECT_EQ(gm->mNewModeGame, nullptr);
    // The message after << is only evaluated when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TreasureRoundTest, ModeOnePlacesEveryKindOffTheCentreAndTheRowsCount) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        // Seeded before the world and the round are made, so that a failing seed named in the
        // message gives the same placement again.
        engine::Random::seed(seed);
        newWorld();
        enterRound(4, kMode1Room, GameMode_treasure1);
        auto* game = state<TreasureModeGameData>();
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->kinds(), 3);
        for (int c = 0; c < 4; ++c) {
            const auto& placed = game->m_collectPos[c];
            // A set keeps each kind once, and the centre is skipped, so an extra lying on cell 12
            // cannot stand in for a kind missing elsewhere.
            std::set<int> offCentreKinds;
            for (const auto& [pos, kind] : placed)
                if (pos != 12) offCentreKinds.insert(kind);
            EXPECT_EQ(offCentreKinds.size(), 3u) << "seed " << seed << " card " << c;
            EXPECT_GE(placed.size(), 3u);
            EXPECT_LE(placed.size(), 6u);
            EXPECT_FALSE(daubedAt(c, 12)) << "the centre is a numbered cell in mode 1";
        }
    }
}

TEST_F(TreasureRoundTest, ModeOneCompletesACardAtTheLastMissingKindAndThenRefusesIt) {
    noRivals();
    enterRound(2, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    ASSERT_NE(game, nullptr);
    // A copy, because the daubs below raise the live counters it is compared with.
    const std::vector<int32_t> beerBefore = PlayerData::m_canMakeBeerItem;
    // Holds the first position met for each of the three kinds; -1 marks a kind not met yet. One
    // daub of each is enough to complete the card, however many extras it holds.
    std::vector<int> firstOfKind(3, -1);
    for (const auto& [pos, kind] : game->m_collectPos[0])
        if (firstOfKind[static_cast<size_t>(kind)] < 0)
            firstOfKind[static_cast<size_t>(kind)] = pos;
    force(0, firstOfKind[0]);
    force(0, firstOfKind[1]);
    EXPECT_FALSE(game->checkBingo(0));
    // The card has no entry at all before it completes, hence find here and at only after the
    // third kind.
    EXPECT_EQ(gm->mBingoBoardNumDic.find(0), nullptr);
    force(0, firstOfKind[2]);
    EXPECT_TRUE(game->checkBingo(0));
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem[0], beerBefore[0] + 1);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem[2], beerBefore[2] + 1);

    const int keys = gm->mKeyNum;
    // Looks for a cell that has not been daubed, so that the refusal can only come from the
    // completed card. At most three cells are skipped, so the result lies between 0 and 3.
    int free = 0;
    while (free == firstOfKind[0] || free == firstOfKind[1] || free == firstOfKind[2]) ++free;
    force(0, free);
    EXPECT_FALSE(daubedAt(0, free)) << "a complete card takes no daub";
    EXPECT_EQ(gm->mKeyNum, keys);
    // The claim is made a moment after the completing daub, not inside it, so the clock has to run
    // before the count is read.
    run(0.2);
    EXPECT_EQ(gm->mBingoNum, 1) << "one claim for the completion";
    EXPECT_FALSE(gm->mGameOver) << "card 1 still plays";
}

TEST_F(TreasureRoundTest, ModeOneEndsWhenEveryCardIsCompleteWithBingosLeft) {
    noRivals();
    enterRound(2, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    ASSERT_NE(game, nullptr);
    // The positions are copied into a vector first, so the loop does not walk the live map while
    // daubs run game code. A card with extras may complete before its last position; the remaining
    // daubs are then refused and do no harm to the count.
    for (int c = 0; c < 2; ++c)
        for (const auto& [pos, kind] :
             std::vector(game->m_collectPos[c].begin(), game->m_collectPos[c].end()))
            force(c, pos);
    EXPECT_FALSE(gm->mGameOver) << "the claim of the last completion runs the end test";
    run(0.15);
    EXPECT_TRUE(gm->mGameOver);
    // Bingos are left in the room, so it was the full set of complete cards that ended the round
    // and not the room's count.
    EXPECT_GT(Global::mBingoCount, 0);
}

TEST_F(TreasureRoundTest, ADaubOnATreasureCardRunsNoLineCheck) {
    noRivals();
    enterRound(1, kMode1Room, GameMode_treasure1);
    skipReady();
    auto* game = state<TreasureModeGameData>();
    // A full column with no more than one kind found cannot complete the card.
    game->m_collectPos[0].clear();
    // Position 24 lies outside column 0, whose cells 0, 5, 10, 15 and 20 are daubed next. The full
    // column would be a bingo in the line game; here it must give neither a line nor a claim.
    game->addCollectPos(0, 4, 4, 0);
    for (int row = 0; row < 5; ++row) force(0, row * 5);
    run(0.2);
    EXPECT_EQ(gm->mCanBingo[0], 0);
    EXPECT_EQ(gm->mBingoNum, 0);
}

// The round's own row, changed for one test.
NewModeConfig& rowOf(int room, GameMode mode) {
    // Returns the live table row, so a change made through it reaches rounds entered later and
    // survives newWorld. The room must exist in the level table.
    for (auto& [key, row] : *GameData::mLevelData.find(room)->m_newModeData)
        if (row.m_mode == mode) return row;
    // Stops the test when the room does not offer the mode, rather than letting it change some
    // other row.
    throw std::logic_error("no such row");
}

TEST_F(TreasureRoundTest, SmallCountsPlaceExactlyOneOfEachKindOrFourOfEachKind) {
    // One of each of the three kinds is placed whatever the row draws. A draw of 1 or 2 is below
    // that, so no extras follow and the card holds exactly 3.
    rowOf(kMode1Room, GameMode_treasure1).minCollectNum = 1;
    rowOf(kMode1Room, GameMode_treasure1).maxCollectNum = 2;
    enterRound(4, kMode1Room, GameMode_treasure1);
    for (int c = 0; c < 4; ++c) {
        const auto& placed = state<TreasureModeGameData>()->m_collectPos[c];
        EXPECT_EQ(placed.size(), 3u);
        EXPECT_EQ(placed.find(12), nullptr) << "none on the centre";
    }
    // Four of each of two kinds make 8, the top of this range, so no draw from 6 to 8 leaves room
    // for an extra.
    rowOf(kMode4Room, GameMode_treasure4).minCollectNum = 6;
    rowOf(kMode4Room, GameMode_treasure4).maxCollectNum = 8;
    newWorld();
    enterRound(4, kMode4Room, GameMode_treasure4);
    for (int c = 0; c < 4; ++c) {
        const auto& placed = state<TreasureModeGameData4>()->m_collectPos[c];
        EXPECT_EQ(placed.size(), 8u);
        EXPECT_EQ(placed.find(12), nullptr) << "the centre only through the extras";
    }
}

// The one collectible of each kind never lies on the centre, whatever the draw.
TEST_F(TreasureRoundTest, ModeOneNeverPlacesAKindsCollectibleOnTheCentre) {
    rowOf(kMode1Room, GameMode_treasure1).minCollectNum = 1;
    rowOf(kMode1Room, GameMode_treasure1).maxCollectNum = 2;  // one of each kind, no extras
    // Forty seeds with four cards each give 160 cards and 480 placements, enough for a placement
    // that could use the centre to show itself.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::seed(seed);
        newWorld();
        enterRound(4, kMode1Room, GameMode_treasure1);
        for (int c = 0; c < 4; ++c) {
            const auto& placed = state<TreasureModeGameData>()->m_collectPos[c];
            EXPECT_EQ(placed.size(), 3u);
            EXPECT_EQ(placed.find(12), nullptr) << "seed " << seed << " card " << c;
        }
    }
}

// A row asking for more than a card holds is refused by the shipped-data check; should one come
// anyway, the set-up fills the cells it has and the round plays.
TEST_F(TreasureRoundTest, ARowThatDoesNotFitFillsTheCardAndStops) {
    struct Case {
        int room;
        GameMode mode;
        int kinds, min, max;
        size_t placed;  // per card
    };
    // Expected counts, in order: 30 kinds at one each run out of the 24 cells off the centre; 3
    // kinds leave the rest to extras, which may also take the centre, giving 25; mode 2 never uses
    // the centre, so 24; 7 kinds at four each want 28 and stop at 24, and the draw of 10 to 14
    // adds no extras; 2 kinds place 8, and extras fill the card to 25.
    for (Case c : {Case{kMode1Room, GameMode_treasure1, 30, 3, 3, 24},
                   Case{kMode1Room, GameMode_treasure1, 3, 40, 40, 25},
                   Case{kMode2Room, GameMode_treasure2, 2, 30, 30, 24},
                   Case{kMode4Room, GameMode_treasure4, 7, 10, 14, 24},
                   Case{kMode4Room, GameMode_treasure4, 2, 30, 30, 25}}) {
        newWorld();
        // Emptied for each case, or an error logged by an earlier one would satisfy the check for
        // a logged table problem.
        errors.clear();
        NewModeConfig& row = rowOf(c.room, c.mode);
        const NewModeConfig shipped = row;
        row.m_icons.assign(static_cast<size_t>(c.kinds), row.m_icons.front());
        row.minCollectNum = c.min;
        row.maxCollectNum = c.max;
        enterRound(2, c.room, c.mode);
        // Restored before the first ASSERT, since a failing ASSERT leaves the function at once and
        // the changed row would stay in the shared table. The cards are already filled by now.
        row = shipped;
        ASSERT_NE(gm->mNewModeGame, nullptr);
        // The free count must take in the centre for this subtraction to work: 24 placed leaves
        // one free cell, 25 leaves none.
        for (int card = 0; card < 2; ++card)
            EXPECT_EQ(25 - gm->mNewModeGame->freeCells(card, true), static_cast<int>(c.placed))
                << "mode " << c.mode << " kinds " << c.kinds;
        EXPECT_FALSE(errors.empty()) << "the table problem is logged";
        skipReady();
        run(2);
        EXPECT_FALSE(gm->mGameOver);
    }
}

// --- mode 2: the flag walks to each linked treasure ---

class ModeTwoRound : public TreasureRoundTest {
  protected:
    void SetUp() override {
        TreasureRoundTest::SetUp();
        noRivals();
        enterRound(2, kMode2Room, GameMode_treasure2);
        skipReady();
        game = state<TreasureModeGameData2>();
        ASSERT_NE(game, nullptr);
        // Card 0 loses its drawn treasures so that each test can lay its own on known cells. Card
        // 1 keeps what it was dealt.
        game->m_collectPos[0].clear();
    }
    void treasureAt(int pos, int kind = 0) { game->addCollectPos(0, pos % 5, pos / 5, kind); }
    bool walking() const { return gm->isBingoFlagMoving(0); }
    // The flag's position index as the manager keeps it, in the same numbering as force: 12 is the
    // centre, where the flag starts.
    int flagCell() const { return gm->mNewModeMoveFlagPos.at(0); }
    TreasureModeGameData2* game = nullptr;
};

TEST_F(ModeTwoRound, TheDaubThatLinksAWaitingTreasureSendsTheFlagAtFourTenthsASecondAStep) {
    treasureAt(14);
    force(0, 14);
    EXPECT_FALSE(walking()) << "14 is not linked to the centre yet";
    ASSERT_NE(gm->cellNode(0, 4, 2)->find("collect_Icon"), nullptr) << "the treasure shows";
    force(0, 13);
    EXPECT_TRUE(walking());
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1) << "counted when the walk starts";
    // Three steps: onto its own cell, 13, then 14.
    run(1.15);
    EXPECT_TRUE(walking());
    // Three steps of 0.4 s take 1.2 s, so the flag is still walking at 1.15 s and has arrived at
    // 1.25 s.
    run(0.1);
    EXPECT_FALSE(walking());
    EXPECT_EQ(flagCell(), 14);
    // This count goes up on arrival, while the per-card entry below was already raised at the
    // start of the walk and must not rise a second time.
    EXPECT_EQ(gm->mCanBingo[0], 1);
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
    run(0.1);
    EXPECT_EQ(gm->cellNode(0, 4, 2)->find("collect_Icon"), nullptr) << "taken by the flag";
    EXPECT_EQ(gm->mBingoNum, 1);
    // The flag stands on the treasure's cell.
    engine::Node* flag = gm->mTreasureModeMoveTrs.at(0).get();
    ASSERT_NE(flag, nullptr);
    EXPECT_NEAR(flag->position().x, gm->cellNode(0, 4, 2)->position().x, 0.5);
    EXPECT_NEAR(flag->position().y, gm->cellNode(0, 4, 2)->position().y, 0.5);
}

TEST_F(ModeTwoRound, TheNearerTreasureFirstAndTheNextWalkAfterAPause) {
    treasureAt(14, 1);
    treasureAt(13, 0);
    // Daubed first on purpose: 14 has no link to the centre until 13 is daubed, so a single daub
    // makes both treasures reachable and the order must come from the distance.
    force(0, 14);
    force(0, 13);  // links both: 13 is one step from the flag, 14 two
    // The first list holds the goal of the walk under way, the second the treasures that wait for
    // a later walk.
    EXPECT_EQ(game->mBingosAtPos[0], std::vector<int>{13});
    EXPECT_EQ(game->mBingosWaitForEffect[0], std::vector<int>{14});
    run(0.85);  // two steps
    EXPECT_FALSE(walking());
    EXPECT_EQ(flagCell(), 13);
    // The flag arrived at about 0.8 s, so its rest lasts until about 1.9 s, which is where this
    // run ends. The next 0.1 s takes the clock past it.
    run(1.05);
    EXPECT_FALSE(walking()) << "the flag rests 1.1 s at a treasure";
    run(0.1);
    EXPECT_TRUE(walking()) << "then sets out from 13";
    // The second walk set out at about 1.9 s and needs two steps, so it ends near 2.7 s; the clock
    // stands at 2.8 s after this run.
    run(0.8);  // onto 13 again, then 14
    EXPECT_FALSE(walking());
    EXPECT_EQ(flagCell(), 14);
    EXPECT_EQ(gm->mCanBingo[0], 2);
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 2);
}

TEST_F(ModeTwoRound, ADaubDuringAWalkQueuesButStartsNoSecondWalk) {
    treasureAt(13);
    treasureAt(11);
    force(0, 13);
    EXPECT_TRUE(walking());
    // Cell 11 touches the centre, so it is linked at once and waits only because the flag is busy.
    force(0, 11);
    EXPECT_EQ(game->mBingosWaitForEffect[0], std::vector<int>{11});
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1) << "no second walk was counted";
    run(0.85);
    EXPECT_EQ(flagCell(), 13);
    run(1.2);
    EXPECT_TRUE(walking()) << "the waiting treasure comes after the pause";
    // The walk from 13 back through 12 to 11 counts its starting cell too: three steps, 1.2 s.
    run(1.3);  // 13, 12, 11
    EXPECT_EQ(flagCell(), 11);
    EXPECT_EQ(gm->mCanBingo[0], 2);
}

TEST_F(ModeTwoRound, TheResultsWaitForEveryWalkAndItsLine) {
    for (int pos : {13, 11, 10, 14}) treasureAt(pos);
    for (int pos : {13, 11, 10, 14}) force(0, pos);
    ASSERT_TRUE(walking());
    // The round is ended by hand during the first walk, with three treasures still waiting, so the
    // results routine has to hold back until the queue is empty.
    gm->mGameOver = true;
    gm->mPause = true;
    gm->startRoutine(gm->checkToSettProgram());
    // The bound of 1280 frames makes a routine that never finishes fail the null check below
    // instead of hanging the test.
    for (int i = 0; i < 64 * 20 && !settlement(); ++i) {
        steps(1);
        if (settlement()) break;
    }
    ui_settleMent* results = settlement();
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(walking());
    EXPECT_EQ(gm->mCanBingo[0], 4) << "every treasure was reached before the results";
    EXPECT_EQ(results->mBingoNum, 4) << "and every line was handed over";
}

TEST_F(ModeTwoRound, PressesStayPossibleOnEveryCard) {
    treasureAt(13);
    force(0, 13);
    // The walk to 13 takes 0.8 s, so the card's only treasure has been reached by now. Unlike a
    // complete card in mode 1 or a card that has run off in mode 3, this one must stay open.
    run(1);
    EXPECT_FALSE(gm->isTreasureCardClosed(0));
    force(0, 11);
    EXPECT_TRUE(daubedAt(0, 11));
}

// --- mode 3: the flag runs off the edge ---

class ModeThreeRound : public TreasureRoundTest {
  protected:
    // No treasures are laid out here: the goals in this mode are the cells of the card's outer
    // ring, and the tests reach them by daubing a path from the centre.
    void SetUp() override {
        TreasureRoundTest::SetUp();
        noRivals();
        enterRound(2, kMode3Room, GameMode_treasure3);
        skipReady();
        game = state<TreasureModeGameData3>();
        ASSERT_NE(game, nullptr);
    }
    bool running() const { return gm->isBingoFlagMoving(0); }
    TreasureModeGameData3* game = nullptr;
};

TEST_F(ModeThreeRound, UnlinkedRingCellsWaitAndTheEarliestLinkedOneIsTheGoal) {
    // Cells 3 and 2 lie in the top row and 8 just below 3. Cell 8 is inside the ring, so it is a
    // link but not a goal and does not appear in the waiting list.
    for (int pos : {3, 8, 2}) force(0, pos);
    EXPECT_FALSE(running()) << "3 and 2 are not linked to the centre";
    EXPECT_EQ(game->m_numTriggedDic[0], (std::vector<int>{3, 2}));
    force(0, 7);  // links 2 directly and 3 through 8
    EXPECT_TRUE(running());
    run(1.55);  // four steps: 12, 7, 8, 3
    EXPECT_FALSE(game->checkBingo(0));
    // Four steps of 0.4 s end at 1.6 s; the card counts as complete only on arrival, not when the
    // run starts.
    run(0.1);
    EXPECT_TRUE(game->checkBingo(0));
    EXPECT_EQ(gm->mNewModeMoveFlagPos.at(0), 3) << "the earliest daubed ring cell, not the nearest";
    // Cell 3 is in the top row, so the flag leaves upwards.
    EXPECT_EQ(gm->offset.at(0), (engine::Vec3{0, 50, 0}));
    EXPECT_EQ(gm->mCanBingo[0], 1);
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
}

TEST_F(ModeThreeRound, ACardRunsOnceAndClaimsOnce) {
    const int before = Global::mBingoCount;
    force(0, 13);
    force(0, 14);
    EXPECT_TRUE(running());
    force(0, 11);
    force(0, 10);  // a second linked ring cell while the first run is under way
    run(1.3);
    EXPECT_EQ(gm->mNewModeMoveFlagPos.at(0), 14);
    // Long enough for a second run to 10 through 11, had one been queued; the counts below show
    // that none was.
    run(2);
    EXPECT_EQ(gm->mCanBingo[0], 1);
    EXPECT_EQ(gm->mBingoNum, 1);
    EXPECT_EQ(Global::mBingoCount, before - 1);
    const int keys = gm->mKeyNum;
    // Cell 22 has not been daubed before, so the unchanged key count comes from the closed card
    // and not from a repeated daub.
    force(0, 22);
    EXPECT_EQ(gm->mKeyNum, keys) << "a card that has run off takes no daub";
}

TEST_F(ModeThreeRound, TheRunOffLeavesByTheEdgeAndVerticallyAtACorner) {
    struct Case {
        int edge;
        engine::Vec3 away;
    };
    // The row decides before the column: cell 0 lies on both the top and the left edge and leaves
    // upwards, while 10, on the left edge alone, leaves to the left.
    for (Case c :
         {Case{10, {-50, 0, 0}}, Case{14, {50, 0, 0}}, Case{2, {0, 50, 0}}, Case{22, {0, -50, 0}},
          Case{0, {0, 50, 0}}, Case{4, {0, 50, 0}}, Case{20, {0, -50, 0}}, Case{24, {0, -50, 0}}}) {
        engine::Node* flag = gm->mTreasureModeMoveTrs.at(1).get();
        ASSERT_NE(flag, nullptr);
        // The run-off ends at this position plus the offset, so a fixed start gives each case a
        // known end: edge 10 ends at x -43, y 9, and edge 0 at x 7, y 59. Card 1 is used directly,
        // without any daubs.
        gm->lastPos[1] = {7, 9, 0};
        gm->treasureMode4MoveToBingo(1, {c.edge}, -1);
        EXPECT_EQ(gm->offset.at(1), c.away) << "edge " << c.edge;
        EXPECT_EQ(gm->mNewModeMoveFlagPos.at(1), c.edge);
        run(0.55);
        EXPECT_NEAR(flag->localPosition().x, 7 + c.away.x, 0.01) << "edge " << c.edge;
        EXPECT_NEAR(flag->localPosition().y, 9 + c.away.y, 0.01) << "edge " << c.edge;
    }
}

TEST_F(ModeThreeRound, AFlagThatCannotBePlacedOnTheCardStepsOntoTheCells) {
    // A card squashed to nothing has no local space to convert a cell into.
    gm->cardNode(0)->setLocalScale({0, 0, 0});
    force(0, 13);
    force(0, 14);
    // The fallback keeps the usual timing: 12, 13 and 14 take 1.2 s.
    run(1.3);
    EXPECT_TRUE(game->checkBingo(0)) << "the run went on";
    EXPECT_FALSE(running());
}

// --- mode 4: the treasure bar ---

TEST_F(TreasureRoundTest, ModeFourPlacesFourOfEachKindAndTheRowsExtras) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        engine::Random::seed(seed);
        newWorld();
        enterRound(4, kMode4Room, GameMode_treasure4);
        auto* game = state<TreasureModeGameData4>();
        ASSERT_NE(game, nullptr);
        for (int c = 0; c < 4; ++c) {
            std::map<int, int> perKind;
            int centre = 0;
            for (const auto& [pos, kind] : game->m_collectPos[c]) {
                ++perKind[kind];
                centre += pos == 12;
            }
            // Four of each of the two kinds make 8 pieces, so a draw of 10 to 14 leaves 2 to 6
            // extras, which can raise either kind above 4. Only an extra may lie on the centre.
            EXPECT_GE(perKind[0], 4);
            EXPECT_GE(perKind[1], 4);
            EXPECT_GE(game->m_collectPos[c].size(), 10u) << "the row draws 10 to 14";
            EXPECT_LE(game->m_collectPos[c].size(), 14u);
            EXPECT_LE(centre, 1);
        }
    }
}

TEST_F(TreasureRoundTest, ModeFourFillsItsBarAsPiecesLandAndCompletesAtTwenty) {
    noRivals();
    enterRound(1, kMode4Room, GameMode_treasure4);
    skipReady();
    auto* game = state<TreasureModeGameData4>();
    ASSERT_NE(game, nullptr);
    auto& placed = game->m_collectPos[0];
    placed.clear();
    for (int pos : {0, 1, 2, 3, 4}) game->addCollectPos(0, pos % 5, pos / 5, 1);
    // Column 0, row 1 is position 5. This piece is worth one point and each of the five above
    // four, so the card holds 21 points against a goal of 20.
    game->addCollectPos(0, 0, 1, 0);
    auto* bar = gm->cardNode(0)->find("treasure4_Slider")->getComponent<engine::Slider>();
    force(0, 5);  // kind 0: one point
    run(0.2);
    EXPECT_EQ(textAt(gm->cardNode(0), "treasure4_Slider/Text"), "0/20") << "not landed yet";
    // The points count at the daub, but the text and the slider follow only when the piece lands:
    // nothing shows at 0.2 s, one point at 1.7 s.
    run(1.5);
    EXPECT_EQ(textAt(gm->cardNode(0), "treasure4_Slider/Text"), "1/20");
    EXPECT_FLOAT_EQ(bar->value, 1.0f / 20);
    for (int pos : {0, 1, 2, 3}) force(0, pos);
    // One point from the first piece and four times four from the next ones make 17, still short
    // of 20.
    EXPECT_FALSE(game->checkBingo(0)) << "17 points";
    force(0, 4);
    // True straight after the daub, before the last pieces have landed on the bar.
    EXPECT_TRUE(game->checkBingo(0));
    EXPECT_EQ(gm->mBingoBoardNumDic.at(0), 1);
    run(2);
    EXPECT_EQ(textAt(gm->cardNode(0), "treasure4_Slider/Text"), "20/20") << "21 points show as 20";
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_TRUE(gm->mGameOver) << "the only card is complete";
    EXPECT_TRUE(gm->cardNode(0)->find("treasure4_pos")->activeSelf());
}

// --- every mode to its end ---

struct ModeCase {
    int room;
    GameMode mode;
    int cards;
};

class TreasureRoundEnd : public TreasureRoundTest,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(TreasureRoundEnd, ASeededRoundPlayedByABotReachesTheSettlement) {
    const ModeCase mc = GetParam();
    engine::Random::seed(77);
    // Runs at once, before the round is entered, so it holds the count from before this play. A
    // room beyond the end of the list or a mode without an entry counts as 0.
    const auto playedBefore = [&] {
        auto& counts = PlayerData::playNewModePassCount;
        if (static_cast<int>(counts.size()) <= mc.room) return 0;
        const int32_t* n = counts[static_cast<size_t>(mc.room)].find(mc.mode);
        return n ? *n : 0;
    }();
    enterRound(mc.cards, mc.room, mc.mode);
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(gm->mNewModeGame, nullptr);
    int frames = 0;
    // The frame limit ends a round that never settles, and the ASSERT after the loop then reports
    // it.
    while (!settlement() && frames < 64 * 900) {
        // Daubs every called number on cards that still take daubs, one touch per frame.
        if (gm->isCanClick && !gm->mGameOver) {
            bool touched = false;
            for (int k = 0; k < mc.cards && !touched; ++k) {
                // A closed card refuses daubs, so its called cells would stay undaubed; without
                // this skip the bot would touch the same cell each frame and never get to the
                // cards after it.
                if (gm->isTreasureCardClosed(k)) continue;
                // Taken afresh each frame. Bit c of daubed and entry c of numbers belong to the
                // same cell, so one index serves both tests.
                const BingoCard& card = gm->mCards[static_cast<size_t>(k)].card;
                for (int c = 0; c < 25 && !touched; ++c)
                    if (!((card.daubed >> c) & 1u) &&
                        gm->isCalled(card.numbers[static_cast<size_t>(c)])) {
                        gm->touchCell(k, c / 5, c % 5);
                        touched = true;
                    }
            }
        }
        steps(1);
        ++frames;
    }
    ASSERT_NE(settlement(), nullptr) << "the round never reached the settlement";
    EXPECT_TRUE(gm->mGameOver);
    const bool allComplete = gm->mNewModeGame->checkAllBingo();
    if (mc.mode != GameMode_treasure2) {
        // Modes 1, 3 and 4 end in one of two ways: every card is complete, or the room has no
        // bingos left.
        EXPECT_TRUE(allComplete || Global::mBingoCount <= 0);
        for (int k = 0; k < mc.cards; ++k)
            if (gm->isTreasureCardClosed(k)) {
                EXPECT_EQ(gm->mBingoBoardNumDic.at(k), 1) << k;
            }
    } else {
        EXPECT_EQ(Global::mBingoCount, 0) << "mode 2 ends by the room's count alone";
        for (int k = 0; k < mc.cards; ++k) {
            // A card that never sent its flag has no entry, which counts as 0.
            const int32_t* handed = gm->mBingoBoardNumDic.find(k);
            // Set to the card's count at each arrival, one more while a walk is under way.
            EXPECT_GE(handed ? *handed : 0, gm->mCanBingo[static_cast<size_t>(k)]) << k;
        }
    }
    // Featured rooms (100 and above) keep no play count.
    const int32_t* played =
        static_cast<int>(PlayerData::playNewModePassCount.size()) > mc.room
            ? PlayerData::playNewModePassCount[static_cast<size_t>(mc.room)].find(mc.mode)
            : nullptr;
    // Rooms 1 and 2 must show one play more than before. Rooms 102 and 103 must show 0, which is
    // also what a missing entry gives.
    EXPECT_EQ(played ? *played : 0, mc.room < 100 ? playedBefore + 1 : 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

INSTANTIATE_TEST_SUITE_P(EveryMode, TreasureRoundEnd,
                         ::testing::Values(ModeCase{kMode1Room, GameMode_treasure1, 2},
                                           ModeCase{kMode2Room, GameMode_treasure2, 2},
                                           ModeCase{kMode3Room, GameMode_treasure3, 4},
                                           ModeCase{kMode4Room, GameMode_treasure4, 1}),
                         [](const auto& info) {
                             // The test framework needs a distinct name for each case, made of
                             // letters, digits and underscores, so the mode's number is added to a
                             // plain word.
                             return "Mode" + std::to_string(static_cast<int>(info.param.mode));
                         });

}  // namespace
