// The simulated rivals, the room's bingo count and the end test.

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "round/GameManager.h"

namespace {

const engine::Color kRedCount{1, 0.23137255f, 0.050980393f, 1};

}  // namespace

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
        if (engine::Random::value() >= chances.Rate) continue;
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
    engine::Node* badge = part("lasyBingoBg");
    auto* count = nodes::comp<engine::Text>(badge, "lastBingo");
    if (count) count->text = std::to_string(Global::mBingoCount);
    if (!roundEnd::countAlarms(Global::mBingoCount) || !count) return;
    count->color = kRedCount;
    count->fontSize = 46;
    // One pulse runs from the first red refresh on; a shake starts when none is running.
    if (!m_seqLastBingo.isActive()) {
        engine::Node* text = count->node();
        m_seqLastBingo = engine::Tweens::sequence();
        m_seqLastBingo.append(engine::Tweens::scale(text, 1.15f, 0.6f))
            .append(engine::Tweens::scale(text, 1.0f, 0.6f))
            .setLoops(1000000);
    }
    if (badge && !engine::Tweens::isTweening(badge)) {
        engine::Sequence shake = engine::Tweens::sequence();
        for (float angle : {-10.0f, 0.0f, 10.0f, 0.0f})
            shake.append(engine::Tweens::rotateZ(badge, angle, 0.05f));
    }
}

void GameManager::checkGameOver() {
    if (mGameOver) return;
    roundEnd::check(state_.end, Global::mBingoCount, treasureCardsEndTheRound());
}

void GameManager::CreateRankList() {
    const int rank = roundEnd::rankRival(state_.end);
    engine::Node* list = part("RankingList");
    engine::Node* tpl = list ? list->find("bg_rank") : nullptr;
    if (!tpl) return;
    engine::Node* entry = engine::Templates::clone(tpl, list);
    if (!entry) return;
    entry->setActive(true);
    entry->setLocalScale({0.5f, 0.5f, 1});
    if (auto* spine = nodes::comp<engine::SkeletonAnimation>(entry, "spine")) {
        spine->initialize();
        spine->setAnimation(0, "2", false);
    }
    nodes::setSprite(
        entry->find("person"),
        "Sprite/UI/Person/head_" + std::to_string(engine::Random::rangeInclusive(0, 7)));
    nodes::setSprite(entry->find("rank"),
                     "Sprite/Game/ranking_0" + std::to_string(roundEnd::rankPicture(rank)));
    nodes::setText(entry, "rank/rankText", std::to_string(rank));
    const int names = static_cast<int>(GameData::mRobotNameDic.size());
    if (names > 0) {
        const int id = engine::Random::rangeInclusive(0, names - 1);
        const std::string* name = GameData::mRobotNameDic.find(id);
        nodes::setText(entry, "name", name ? *name : GameData::mRobotNameDic.entryAt(0).second);
    }
    engine::Tweens::scale(entry, 1.0f, 0.5f);
    auto* rt = engine::RectTransform::of(entry);
    if (!rt) return;
    rt->setAnchoredPosition({0, 35});
    engine::Ref<engine::Node> ref(entry);
    engine::Tweens::anchorPosY(rt, 170, 0.8f).onComplete([ref] {
        engine::Node* e = ref.get();
        if (!e) return;
        if (auto* group = e->getComponent<engine::CanvasGroup>())
            engine::Tweens::fade(group, 0, 0.8f).setDelay(0.5f);
        e->destroy(1.3f);
    });
}
