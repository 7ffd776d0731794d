// The draw simulation: its fast core against a literal transcription of the tool's rules on the
// same seeds, its edge cases, and a seeded run of the tool on the shipped tables.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Cpu.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "round/DrawSimulation.h"
#include "round/RandomBallTest.h"
#include "support/LoadedState.h"

namespace {

// The tool's rules as written: int grids holding 999 once daubed, lists searched for every cell
// and every ball.
class LiteralSimulation {
  public:
    // The rules are copied, but the rival table is held by reference and has to outlive the
    // simulation.
    LiteralSimulation(const SimulationRules& rules, const LeftBingoMap& leftBingo)
        : rules_(rules), leftBingo_(leftBingo) {}

    // An optional record for tests that need to know how a round ended: one entry for each ball,
    // and whether the rivals' turn closed the room.
    struct Trace {
        std::vector<int> linesPerBall;
        bool rivalsEnded = false;
    };

    // The order of the random draws is part of what is compared: group, boards, shuffle, moved
    // numbers, then the rivals at each ball. Reordering two steps would give a different round
    // from the same seed. State is rebuilt here, so one object can play many rounds.
    SimulatedRound play(engine::Rng& rng, Trace* trace = nullptr) {
        gameOver_ = false;
        bingoCount_ = rules_.startBingoCount;
        bingoNum_ = 0;
        creatBallNum_ = 0;
        board_.assign(static_cast<size_t>(rules_.boardNum), {});
        allNum_.clear();
        // Groups are listed from 1 and used from 0, so that the first group starts at row 0 of the
        // rival table.
        group_ =
            rules_
                .groups[static_cast<size_t>(rng.range(0, static_cast<int>(rules_.groups.size())))] -
            1;
        conditions_.assign(static_cast<size_t>(rules_.boardNum), BingoCondition{});
        for (int k = 0; k < rules_.boardNum; ++k) createBoard(rng, k);
        numList_.clear();
        for (int n = 1; n <= rules_.ranges.maxO; ++n) numList_.push_back(n);
        std::vector<int> shuffled;
        // The last entry is left out of the choice until it is alone, which keeps the highest
        // number at the end unless it is moved later.
        while (!numList_.empty()) {
            const int at =
                numList_.size() == 1 ? 0 : rng.range(0, static_cast<int>(numList_.size()) - 1);
            shuffled.push_back(numList_[static_cast<size_t>(at)]);
            numList_.erase(numList_.begin() + at);
        }
        numList_ = shuffled;
        // This has to follow both the boards and the shuffle, as it reads numbers from the former
        // and moves them within the latter.
        insertNumIsNewPlayer(rng);
        while (!gameOver_) createNewBall(rng, trace);
        return {bingoNum_, creatBallNum_};
    }

  private:
    using Grid = std::array<std::array<int, 5>, 5>;  // [column][row]

    void createBoard(engine::Rng& rng, int k) {
        const ColumnRanges& r = rules_.ranges;
        for (int col = 0; col < 5; ++col) {
            std::vector<int> pool;
            for (int n = r.first(col); n <= r.last(col); ++n) pool.push_back(n);
            for (int row = 0; row < 5; ++row) {
                // Numbers are drawn without replacement, from index 1 up to but not including the
                // pool size, so the entry at index 0 is not picked. The fast core has to use the
                // same bounds to land on the same boards.
                const int at = rng.range(1, static_cast<int>(pool.size()));
                board_[static_cast<size_t>(k)][static_cast<size_t>(col)][static_cast<size_t>(row)] =
                    pool[static_cast<size_t>(at)];
                pool.erase(pool.begin() + at);
            }
        }
    }

    // Gathers the numbers of the requested line pieces and five random others, mixes them and
    // moves them to the front of the draw.
    void insertNumIsNewPlayer(engine::Rng& rng) {
        std::vector<int> list;
        auto has = [&](int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
        for (size_t i = 0; i < rules_.lineCounts.size() && i < 5; ++i) {
            // Entry 0 counts full lines of five and entry 4 single cells; later entries would have
            // no length, hence the limit of five.
            const int length = 5 - static_cast<int>(i);
            for (int piece = 0; piece < rules_.lineCounts[i]; ++piece) {
                int b = rng.range(0, 5);
                if (b == 2) b = 3;
                // Card, direction and start are drawn after the line and in this order; swapping
                // them would give other pieces from the same seed.
                const int card = rng.range(0, rules_.boardNum);
                const int direction = rng.range(1, 3);
                // The start runs from 0 to 5, and the remainder below turns 5 into 0.
                const int d = rng.range(0, 6);
                for (int k = 0; k < length; ++k) {
                    // A piece that passes the edge wraps round: start 4 with length 3 covers
                    // positions 4, 0 and 1.
                    const int along = (d + k) % 5;
                    const Grid& g = board_[static_cast<size_t>(card)];
                    const int n = direction == 1
                                      ? g[static_cast<size_t>(b)][static_cast<size_t>(along)]
                                      : g[static_cast<size_t>(along)][static_cast<size_t>(b)];
                    // Crossing pieces can share a number. It is listed once, which also shortens
                    // the list and so changes how many swaps are drawn below.
                    if (!has(n)) list.push_back(n);
                }
            }
        }
        for (int extra = 0; extra < 5; ++extra) {
            // A number already listed is drawn again, and each rejected draw still advances the
            // generator. The loop relies on some number up to maxO being unlisted.
            int n = rng.rangeInclusive(1, rules_.ranges.maxO);
            while (has(n)) n = rng.rangeInclusive(1, rules_.ranges.maxO);
            list.push_back(n);
        }
        // Each entry is swapped with one chosen from the whole list, not just from the part still
        // ahead, so the range has to stay the full size at each step.
        for (size_t i = 0; i < list.size(); ++i)
            std::swap(list[i],
                      list[static_cast<size_t>(rng.range(0, static_cast<int>(list.size())))]);
        // Each number goes in at the very front, so the list ends up reversed: a, b, c are drawn
        // as c, b, a. The numbers not listed keep their shuffled order behind them.
        for (int n : list) {
            numList_.erase(std::find(numList_.begin(), numList_.end(), n));
            numList_.insert(numList_.begin(), n);
        }
    }

    void createNewBall(engine::Rng& rng, Trace* trace) {
        // Running out of numbers ends the round without counting another ball, so a round through
        // the whole draw reports maxO balls.
        if (numList_.empty()) {
            gameOver_ = true;
            return;
        }
        const int ball = numList_.front();
        allNum_.push_back(ball);
        numList_.erase(numList_.begin());
        ++creatBallNum_;
        // The rivals go before the boards are looked at. If they empty the room, the round is
        // over, but this ball is still daubed and its lines still count, because gameOver_ is only
        // read by the loop in play.
        countDown(rng, creatBallNum_, trace);
        if (bingoCount_ <= 0) gameOver_ = true;
        const int before = bingoNum_;
        for (int k = 0; k < rules_.boardNum; ++k)
            for (int col = 0; col < 5; ++col)
                for (int row = 0; row < 5; ++row) {
                    int& v = board_[static_cast<size_t>(k)][static_cast<size_t>(col)]
                                   [static_cast<size_t>(row)];
                    // A daubed cell holds afterClickNum, so it is not matched again. Earlier balls
                    // were handled when they came, which leaves the newest as the one that can
                    // match. Each cell is checked for lines directly after its own daub.
                    if (v != rules_.afterClickNum &&
                        std::find(allNum_.begin(), allNum_.end(), v) != allNum_.end()) {
                        v = rules_.afterClickNum;
                        checkBingo(col, row, k);
                    }
                }
        if (trace) trace->linesPerBall.push_back(bingoNum_ - before);
    }

    void countDown(engine::Rng& rng, int balls, Trace* trace) {
        // Each group has 75 consecutive rows: ball 20 of group 2 reads row 20 + 150 - 1 = 169.
        // Without a row the rivals do nothing and draw nothing.
        const auto* row = leftBingo_.find(balls + group_ * 75 - 1);
        if (!row) return;
        // The loop goes on after the room is empty, so a row uses Times draws whatever happens.
        // Stopping early would put the generator out of step with the fast core.
        for (int t = 0; t < (*row)->Times; ++t) {
            if ((*row)->Rate > rng.value()) {
                if (bingoCount_ <= 0) {
                    bingoCount_ = 0;
                    gameOver_ = true;
                } else if (--bingoCount_ == 0) {
                    gameOver_ = true;
                }
                // Set only on the rivals' turn, so a round ended by the player's own line leaves
                // it false.
                if (gameOver_ && trace) trace->rivalsEnded = true;
            }
        }
    }

    bool daubed(int k, int col, int row) const {
        return board_[static_cast<size_t>(k)][static_cast<size_t>(col)][static_cast<size_t>(row)] ==
               rules_.afterClickNum;
    }

    void score() {
        // The count may drop below zero when several lines fall on the closing ball. That does no
        // harm: the round is already marked as over, and bingoNum_ still counts each line.
        --bingoCount_;
        if (bingoCount_ == 0) gameOver_ = true;
        ++bingoNum_;
    }

    // Looks only at lines the new daub could finish, plus the corners. The flags in conditions_
    // make each line score once, although complete lines are seen again on later daubs.
    void checkBingo(int col, int row, int k) {
        BingoCondition& c = conditions_[static_cast<size_t>(k)];
        if (daubed(k, 0, 0) && daubed(k, 4, 0) && daubed(k, 0, 4) && daubed(k, 4, 4) &&
            !c.isCorner) {
            c.isCorner = true;
            score();
        }
        bool all = true;
        for (int r = 0; r < 5; ++r) all = all && daubed(k, col, r);
        // isRow is indexed by the column and isCol by the row, so the two indexes must not be
        // exchanged.
        if (all && !c.isRow[static_cast<size_t>(col)]) {
            c.isRow[static_cast<size_t>(col)] = true;
            score();
        }
        all = true;
        for (int cc = 0; cc < 5; ++cc) all = all && daubed(k, cc, row);
        if (all && !c.isCol[static_cast<size_t>(row)]) {
            c.isCol[static_cast<size_t>(row)] = true;
            score();
        }
        all = true;
        // One diagonal is looked at per daub: index 0, where column equals row, if the new cell
        // lies on it, and otherwise index 1, where the row is 4 minus the column.
        const int which = col == row ? 0 : 1;
        for (int j = 0; j < 5; ++j) all = all && daubed(k, j, which == 0 ? j : 4 - j);
        if (all && !c.isDiagonal[static_cast<size_t>(which)]) {
            c.isDiagonal[static_cast<size_t>(which)] = true;
            score();
        }
    }

    SimulationRules rules_;
    const LeftBingoMap& leftBingo_;
    bool gameOver_ = false;
    // bingoCount_ is what the room has left, lowered by rivals and player alike, while bingoNum_
    // counts the player's lines only. group_ is counted from 0.
    int bingoCount_ = 0, bingoNum_ = 0, creatBallNum_ = 0, group_ = 0;
    std::vector<Grid> board_;
    // numList_ holds the balls still to come, next one first, and allNum_ those already called.
    std::vector<int> numList_, allNum_;
    std::vector<BingoCondition> conditions_;
};

// Rival chances that grow with the ball, in four groups of 75.
LeftBingoMap rivalTable(float scale = 1) {
    LeftBingoMap rows;
    for (int g = 0; g < 4; ++g)
        for (int ball = 1; ball <= 75; ++ball) {
            auto r = std::make_shared<LeftBingo>();
            // The IDs follow the lookup in countDown: ball 1 of group 0 is row 0 and ball 75 of
            // group 3 is row 299.
            r->ID = ball + 75 * g - 1;
            r->balls = ball;
            // Rivals rest for the first five balls, then get 1 try up to ball 29, 2 up to ball 59
            // and 3 from ball 60.
            r->Times = ball < 6 ? 0 : 1 + ball / 30;
            // At scale 1, ball 30 of group 0 has a chance of 0.1 + 0.3 = 0.4. The cap matters only
            // for larger scales.
            r->Rate = std::min(1.0f, scale * (0.1f + 0.01f * static_cast<float>(ball + 3 * g)));
            r->Interval = 1;
            rows.add(r->ID, r);
        }
    return rows;
}

// Four cards get two pieces of four cells and one of three; fewer cards get one of each.
SimulationRules rulesFor(int cards) {
    SimulationRules r;
    r.boardNum = cards;
    r.groups = {1, 2, 3};
    r.lineCounts = cards == 4 ? std::vector<int>{0, 2, 1} : std::vector<int>{0, 1, 1};
    return r;
}

class SimulationMatchTest : public ::testing::TestWithParam<int> {};

// Both simulations are built once and reused over the seeds, so anything left over from an earlier
// round would show up as a mismatch.
TEST_P(SimulationMatchTest, EqualsTheLiteralRulesOnTheSameSeed) {
    const int cards = GetParam();
    const LeftBingoMap rivals = rivalTable();
    DrawSimulation fast(rulesFor(cards), rivals);
    LiteralSimulation literal(rulesFor(cards), rivals);
    for (bool wide : {true, false}) {
        std::optional<engine::cpu::WithoutAvx2> plain;
        if (!wide) plain.emplace();
        // The second pass, without AVX2, runs fewer seeds.
        for (uint64_t seed = 1; seed <= (wide ? 300u : 60u); ++seed) {
            engine::Rng a(seed), b(seed);
            // several rounds on one generator, as the tool plays them
            for (int round = 0; round < 3; ++round) {
                const SimulatedRound want = literal.play(a);
                const SimulatedRound got = fast.playRound(b);
                ASSERT_EQ(got, want) << "seed " << seed << " round " << round << " wide " << wide;
            }
            // Equal results could hide a different number of draws, which would only upset a later
            // round; comparing the next value catches that.
            ASSERT_EQ(a.nextU64(), b.nextU64()) << "seed " << seed << ": the draws went apart";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cards, SimulationMatchTest, ::testing::Values(1, 2, 4));

// With an empty rival table only the player's lines lower the count, so both bingos are the
// player's. The total can exceed 2 because one ball may finish several lines.
TEST(Simulation, WithoutRivalsARoundRunsUntilThePlayerEmptiesTheRoom) {
    LeftBingoMap none;
    SimulationRules rules = rulesFor(1);
    rules.startBingoCount = 2;
    DrawSimulation sim(rules, none);
    LiteralSimulation literal(rules, none);
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Rng a(seed), b(seed);
        const SimulatedRound r = sim.playRound(a);
        EXPECT_EQ(r, literal.play(b));
        EXPECT_GE(r.bingos, 2);
        EXPECT_LE(r.balls, 75);
    }
}

TEST(Simulation, LinesOnTheBallThatEmptiesTheRoomStillCount) {
    // the rivals surely take the last bingo at ball 20; some seeds also finish lines on it
    LeftBingoMap rivals;
    for (int ball = 1; ball <= 75; ++ball) {
        auto r = std::make_shared<LeftBingo>();
        r->ID = ball - 1;
        r->balls = ball;
        // The other balls have rows with no tries, so the rivals take nothing before ball 20. The
        // rate of 1 makes their single try succeed.
        r->Times = ball == 20 ? 1 : 0;
        r->Rate = 1;
        rivals.add(r->ID, r);
    }
    // Only group 1 is listed because the table has rows for the first 75 IDs alone.
    SimulationRules rules = rulesFor(4);
    rules.groups = {1};
    // Three full lines and two pieces of four bring many useful numbers forward, which makes a
    // line on ball 20 likely enough to find.
    rules.lineCounts = {3, 2};
    rules.startBingoCount = 1;
    int found = 0;
    for (uint64_t seed = 1; seed <= 400 && found < 3; ++seed) {
        LiteralSimulation literal(rules, rivals);
        LiteralSimulation::Trace trace;
        engine::Rng a(seed), b(seed);
        const SimulatedRound want = literal.play(a, &trace);
        // Seeds where the player closed the room earlier, or where ball 20 finished no line, say
        // nothing about this rule and are skipped. The literal version supplies the trace that
        // tells them apart.
        if (!trace.rivalsEnded || trace.linesPerBall.back() == 0) continue;
        ++found;
        DrawSimulation sim(rules, rivals);
        // The generator b has not been used yet, so the fast core starts from the same state as
        // the literal round did.
        const SimulatedRound got = sim.playRound(b);
        EXPECT_EQ(got, want);
        EXPECT_EQ(got.balls, 20);
        EXPECT_GE(got.bingos, trace.linesPerBall.back());
    }
    EXPECT_GT(found, 0) << "no seed finished a line on the last ball";
}

TEST(Simulation, SeventyFiveIsLastUnlessMovedForward) {
    LeftBingoMap none;
    SimulationRules rules = rulesFor(1);
    rules.lineCounts = {};
    // No card has anywhere near 1000 lines, so the room cannot be emptied and the round ends only
    // when the numbers run out.
    rules.startBingoCount = 1000;  // the round runs through all balls
    DrawSimulation sim(rules, none);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Rng rng(seed);
        EXPECT_EQ(sim.playRound(rng).balls, 75);
    }
}

// The lower end of a range belongs to it and the upper does not: 10 balls count in the first
// range, while 9 and 50 fall outside them all. The ball total still includes every round, 9 + 10 +
// 29 + 49 + 50 = 147.
TEST(SimulationSummary, CountsBallRangesBingosAndTheExpectation) {
    SimulationSummary s;
    for (SimulatedRound r : {SimulatedRound{0, 9}, SimulatedRound{1, 10}, SimulatedRound{3, 29},
                             SimulatedRound{11, 49}, SimulatedRound{12, 50}})
        s.add(r);
    EXPECT_EQ(s.mWeight1020, 1);
    EXPECT_EQ(s.mWeight2030, 1);
    EXPECT_EQ(s.mWeight3040, 0);
    EXPECT_EQ(s.mWeight4050, 1);
    EXPECT_EQ(s.ballNumMin, 9);
    EXPECT_EQ(s.ballNumMax, 50);
    EXPECT_EQ(s.ballNumAll, 147);
    // The counts are indexed by the number of bingos and the expectation weighs them: (1 + 3 + 11)
    // / 500 = 0.03.
    EXPECT_EQ(s.bingo[0], 1);
    EXPECT_EQ(s.bingo[11], 1);
    // 12 bingos are not counted
    EXPECT_DOUBLE_EQ(s.expectation(500), (1 + 3 + 11) / 500.0);
}

// --- the tool on the shipped tables ---

class RandomBallTestScene : public ::testing::Test {
  protected:
    // The process ID in the directory name keeps test processes running side by side out of each
    // other's files. Loaded state is cleared first, so the tool does not see tables from an
    // earlier test.
    void SetUp() override {
        userDir_ = std::filesystem::temp_directory_path() /
                   ("round_sim_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(userDir_);
        engine::Files::setUserDir(userDir_);
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        testsupport::clearLoadedState();
        engine::Engine::reset();
    }
    // The engine is reset before the state it may use is cleared, and the user directory is
    // released before it is deleted. The error code keeps a failed removal from throwing.
    void TearDown() override {
        engine::Engine::reset();
        testsupport::clearLoadedState();
        engine::Files::setUserDir({});
        std::error_code ec;
        std::filesystem::remove_all(userDir_, ec);
    }

    // The settings are made after the component is added but before the engine step, so they are
    // in place when the step runs the tool.
    RandomBallTest* run(int cards) {
        engine::Node* n = engine::Node::create("RandomBallTest");
        auto* tool = n->addComponent<RandomBallTest>();
        tool->mBoardNum = cards;
        tool->mFightLevel = 1;
        tool->configId = 103;
        tool->mDebugLog = false;
        engine::Engine::get().step(1.0 / 60);
        return tool;
    }
    std::filesystem::path userDir_;
};

TEST_F(RandomBallTestScene, ASeededRunGivesAStableSummary) {
    engine::Random::seed(42);
    RandomBallTest* tool = run(2);
    ASSERT_EQ(tool->mTestNum, 0);
    // Copied, because the second run below writes to the same summary.
    const SimulationSummary first = tool->mSummary;
    int rounds = 0;
    for (int n : first.bingo) rounds += n;
    // Rounds with more than 11 bingos are missing from the counts, so the sum may be below the 500
    // rounds played.
    EXPECT_LE(rounds, 500);
    EXPECT_GT(first.ballNumMin, 0);
    EXPECT_LE(first.ballNumMax, 75);

    // the same seed replays the same run, also through the scene's button
    engine::Random::seed(42);
    // The generator has to be seeded again first, since the first run has moved it on.
    tool->oneceMore();
    EXPECT_EQ(tool->mSummary, first);
    EXPECT_EQ(tool->mTestNum, 0);

    // fixed figures of the shipped tables, so a change of the rules shows here
    EXPECT_EQ(first.ballNumAll, 25781) << tool->mLastSummary;
    EXPECT_EQ(first.ballNumMin, 41);
    EXPECT_EQ(first.ballNumMax, 64);
    // The average is cut, not rounded: 25781 / 500 = 51.56 is shown as 51.
    EXPECT_EQ(tool->mLastSummary, "期望值=5.12\n出球数最小=41;出球数最多=64;出球平均值=51");
}

}  // namespace
