/*
 * Plays a batch of simulated bingo rounds and shows their statistics on the scene's texts. On
 * start it loads the tables if needed, builds a DrawSimulation from the level row, the ballsline
 * row and the column ranges, and runs the batch. Each round's result goes into mSummary, from
 * which the labels and the closing summary are written. A rerun reuses the same simulation and
 * clears only the counters.
 */
#include "round/RandomBallTest.h"

#include <cstdio>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/ui/Text.h"
#include "round/DrawOrder.h"

namespace {

// The strings are the names under which the fields and the handler are registered, so renaming a
// member here must leave its string alone.
engine::Registrar<RandomBallTest> reg("RandomBallTest", [](auto& t) {
    t.field("mMaxB", &RandomBallTest::mMaxB)
        .field("mMaxI", &RandomBallTest::mMaxI)
        .field("mMaxN", &RandomBallTest::mMaxN)
        .field("mMaxG", &RandomBallTest::mMaxG)
        .field("mMaxO", &RandomBallTest::mMaxO)
        .field("mAfterClickNum", &RandomBallTest::mAfterClickNum)
        .field("mTestNum", &RandomBallTest::mTestNum)
        .field("mBoardNum", &RandomBallTest::mBoardNum)
        .field("mFightLevel", &RandomBallTest::mFightLevel)
        .field("configId", &RandomBallTest::configId)
        .field("mDebugLog", &RandomBallTest::mDebugLog)
        .handler("oneceMore", &RandomBallTest::oneceMore);
});

// Text and label of the count of rounds with 0 to 11 bingos ("Text6" shows the ball counts).
struct BingoLabel {
    const char* text;
    const char* label;
};
// The index is the bingo count. Text6 is taken by the ball counts, so from six bingos on the text
// number is one higher than the index: 6 uses Text7 and 11 uses Text12.
constexpr std::array<BingoLabel, 12> kBingoLabels = {{
    {"Text0", "bingo零次数量为："},
    {"Text1", "bingo一次数量为："},
    {"Text2", "bingo二次数量为："},
    {"Text3", "bingo三次数量为："},
    {"Text4", "bingo四次数量为："},
    {"Text5", "bingo五次数量为："},
    {"Text7", "bingo六次数量为："},
    {"Text8", "bingo七次数量为："},
    {"Text9", "bingo八次数量为："},
    {"Text10", "bingo九次数量为："},
    {"Text11", "bingo十次数量为："},
    {"Text12", "bingo十一次数量为："},
}};

const PartList kParts("RandomBallTest", "Scenes/RandomBallTest", "Canvas/RandomBallTest",
                      {"parents", "Text0", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6",
                       "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"});

}  // namespace

void RandomBallTest::start() {
    // The tool may be started inside a running game whose tables are loaded already; a second
    // load would only fail on the first repeated row.
    if (GameData::mLevelData.empty()) {
        std::string error;
        if (!zub::Common::GameLoader::initData(&error))
            engine::Log::error("RandomBallTest: the tables did not load: " + error);
    }
    mParents = kParts.at(node(), "parents");
    if (!buildSimulation()) return;
    startSimulation();
}

bool RandomBallTest::buildSimulation() {
    const auto* room = GameData::mLevelData.find(mFightLevel);
    const auto* rule = GameData::mPlayCountToRandom.find(configId);
    if (!room || !rule) {
        engine::Log::error("RandomBallTest: no level row " + std::to_string(mFightLevel) +
                           " or ballsline row " + std::to_string(configId));
        return false;
    }
    SimulationRules rules;
    rules.ranges = {mMaxB, mMaxI, mMaxN, mMaxG, mMaxO};
    // Checked before the simulation is built, so that a bad set of ranges ends in a log line and
    // no simulation.
    if (!rules.ranges.valid()) {
        engine::Log::error("RandomBallTest: the column ranges cannot fill a card");
        return false;
    }
    rules.boardNum = mBoardNum;
    rules.groups = room->group;
    rules.lineCounts = DrawOrder::lineCountsFor(**rule, mBoardNum);
    rules.afterClickNum = mAfterClickNum;
    // simulation_ is assigned only once every check has passed.
    simulation_ = std::make_unique<DrawSimulation>(std::move(rules), GameData::mLeftBingoData);
    return true;
}

void RandomBallTest::startSimulation() {
    // A rerun can arrive after a failed build, when there is no simulation to play.
    if (!simulation_) return;
    engine::Rng& rng = engine::Random::global();
    auto log = [this](const std::string& line) { debugLine(line); };
    // Stays an empty function while debugging is off, which playRound receives in place of a
    // logger.
    std::function<void(const std::string&)> lines;
    if (mDebugLog) lines = log;
    while (mTestNum > 0) {
        mLastRound = simulation_->playRound(rng, lines);
        --mTestNum;
        // mTestNum has just been lowered, so a run that begins at kRounds numbers its rounds from
        // 1.
        debugLine("第" + std::to_string(kRounds - mTestNum) +
                  "局Bingo数为: " + std::to_string(mLastRound.bingos) +
                  "出球数为: " + std::to_string(mLastRound.balls));
        // The round must be added before showRound, which prints the totals from mSummary and not
        // the round's own result.
        mSummary.add(mLastRound);
        showRound();
    }
    showLastCard();
    char average[64];
    // %g prints 1.5 where std::to_string would print 1.500000.
    std::snprintf(average, sizeof average, "%g", mSummary.expectation(kRounds));
    mLastSummary = "期望值=" + std::string(average) +
                   "\n出球数最小=" + std::to_string(mSummary.ballNumMin) +
                   ";出球数最多=" + std::to_string(mSummary.ballNumMax) +
                   ";出球平均值=" + std::to_string(mSummary.ballNumAll / kRounds);
    debugLine(mLastSummary);
}

// The finished loop has left mTestNum at 0, so without the reset startSimulation would play no
// round.
void RandomBallTest::oneceMore() {
    mSummary = {};
    mLastRound = {};
    mTestNum = kRounds;
    startSimulation();
}

void RandomBallTest::showRound() {
    const int n = mLastRound.bingos;
    // Only the label of this round's bingo count has changed, so only that one is rewritten. A
    // count of 12 or more has no label and leaves them all as they were.
    if (n >= 0 && n < static_cast<int>(kBingoLabels.size())) {
        const BingoLabel& l = kBingoLabels[static_cast<size_t>(n)];
        if (engine::Text* t = text(l.text))
            t->text = l.label + std::to_string(mSummary.bingo[static_cast<size_t>(n)]);
    }
    if (engine::Text* t = text("Text6"))
        t->text = "出球权重" + std::to_string(mSummary.mWeight1020) + " " +
                  std::to_string(mSummary.mWeight2030) + " " +
                  std::to_string(mSummary.mWeight3040) + " " + std::to_string(mSummary.mWeight4050);
}

void RandomBallTest::showLastCard() {
    if (!mParents || !simulation_) return;
    const std::vector<BingoCard> cards = simulation_->cards();
    if (cards.empty()) return;
    const BingoCard& card = cards.back();
    // Bounded by the 25 cells of a card as well as by the children present; a child without a Text
    // is skipped but still uses up its number.
    const int texts = std::min(mParents->childCount(), 25);
    for (int k = 0; k < texts; ++k)
        if (auto* t = mParents->child(k)->getComponent<engine::Text>())
            t->text = std::to_string(card.numbers[static_cast<size_t>(k)]);
}

engine::Text* RandomBallTest::text(const std::string& name) const {
    return kParts.comp<engine::Text>(node(), name);
}

void RandomBallTest::debugLine(const std::string& line) const {
    if (mDebugLog) engine::Log::debug(line);
}
