// The simulated rivals, the room's bingo count and the end test.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "round/GameManager.h"

namespace {

// Simulates rivals who take bingos while the round runs. CountDown gets the number of tries, the
// interval and the rate from the plan for a ball; rivalTry decides each try, and showRivalTry
// draws the result and tests for the end. CreateRankList adds a rival to the board outside this
// timed path.
int robotNames() {
    return static_cast<int>(GameData::mRobotNameDic.size());
}

}  // namespace

engine::Routine GameManager::CountDown(int ballnum) {
    const roundEnd::RivalPlan plan =
        roundEnd::rivalPlan(GameData::mLeftBingoData, ballnum, ChuQiuGroup);
    for (const std::string& fault : plan.faults) logDataProblemOnce(fault);
    for (int t = 0; t < plan.tries; ++t) {
        // The wait comes before the try: with 3 tries and an interval of 2 s, rivals act after 2,
        // 4 and 6 s.
        co_await engine::WaitSeconds{plan.interval};
        showRivalTry(roundEnd::rivalTry(state_.end, engine::Random::global(), plan.rate,
                                        Global::mBingoCount, robotNames()));
    }
}

void GameManager::showRivalTry(const roundEnd::RivalTry& tried) {
    if (!tried.took) return;
    // A bingo can be taken without being called: no rival or sound appears, but the count is still
    // redrawn and the end tested.
    if (tried.called) {
        showRival(tried.rank, tried.look);
        AudioManager::playAudio("leftbingo" + std::to_string(tried.sound));
    }
    flushBingoCount();
    checkGameOver();
}

void GameManager::flushBingoCount() {
    rivalBoard_.showCount(Global::mBingoCount, roundEnd::countAlarms(Global::mBingoCount),
                          m_seqLastBingo);
}

void GameManager::checkGameOver() {
    if (mGameOver) return;
    roundEnd::check(state_.end, Global::mBingoCount, treasureCardsEndTheRound());
}

void GameManager::CreateRankList() {
    const int rank = roundEnd::rankRival(state_.end);
    showRival(rank, roundEnd::rivalLook(engine::Random::global(), robotNames()));
}

void GameManager::showRival(int rank, roundEnd::RivalLook look) {
    rivalBoard_.addRival(rank, roundEnd::rankPicture(rank), look);
}
