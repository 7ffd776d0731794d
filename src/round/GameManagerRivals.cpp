// The simulated rivals, the room's bingo count and the end test.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "round/GameManager.h"

engine::Routine GameManager::CountDown(int ballnum) {
    bool fellBack = false;
    const LeftBingo* row =
        roundEnd::rivalChances(GameData::mLeftBingoData, ballnum, ChuQiuGroup, fellBack);
    if (fellBack)
        logDataProblemOnce("no leftbingo rows for ball group " + std::to_string(ChuQiuGroup) +
                           "; the rivals play group 0");
    if (!row) {
        logDataProblemOnce("no leftbingo row for ball " + std::to_string(ballnum));
        co_return;
    }
    const LeftBingo chances = *row;
    for (int t = 0; t < chances.Times; ++t) {
        co_await engine::WaitSeconds{chances.Interval};
        if (!roundEnd::rivalTakesChance(engine::Random::value(), chances.Rate)) continue;
        if (roundEnd::rivalCalls(Global::mBingoCount)) {
            CreateRankList();
            AudioManager::playAudio("leftbingo" +
                                    std::to_string(engine::Random::rangeInclusive(1, 3)));
        }
        flushBingoCount();
        checkGameOver();
    }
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
    rivalBoard_.addRival(rank, roundEnd::rankPicture(rank));
}
