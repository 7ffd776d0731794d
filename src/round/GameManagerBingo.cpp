// Line checks, the bingo covers with their automatic claim, and the card's bingo button.

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {

constexpr const char* kPlainBingoSkeleton = "SpintAnimaton/bingo_0/skeleton_SkeletonData";
constexpr int kBadBingoSeconds = 10;

// What the cover says for each of its animations.
std::string coverTitle(const std::string& animation) {
    if (animation == "double") return "DOUBLE!";
    if (animation == "triple") return "TRIPLE!";
    if (animation == "quad") return "QUAD!";
    if (animation == "jackpot") return "JACKPOT!";
    if (animation == "bingo_idle") return "COMPLETE!";
    return "BINGO!";
}

}  // namespace

std::string GameManager::bingoAnimationName(int lines) {
    if (lines == 2) return "double";
    if (lines == 3) return "triple";
    if (lines == 4) return "quad";
    if (lines > 4) return "jackpot";
    return "bingo";
}

void GameManager::checkBingo(int colidx, int rolidx, int boardIdx) {
    if (boardIdx < 0 || boardIdx >= static_cast<int>(mCards.size())) return;
    std::array<CardLine, 4> lines;
    const int n = daubs::newLines(state_.daubs, mCards[static_cast<size_t>(boardIdx)], boardIdx,
                                  colidx, rolidx, lines);
    for (int i = 0; i < n; ++i) {
        daubs::countLine(state_.daubs, boardIdx);
        playPointsAnimation(boardIdx, lines[static_cast<size_t>(i)]);
        playBingoAnimation(boardIdx);
    }
    daubs::recordLines(state_.daubs, boardIdx);
}

void GameManager::playPointsAnimation(int boardIdx, CardLine line) {
    const uint32_t fresh = daubs::markLine(mCards[static_cast<size_t>(boardIdx)], line);
    for (int c = 0; c < 25; ++c) {
        if (!((fresh >> c) & 1u)) continue;
        engine::Node* cell = cellNode(boardIdx, c / 5, c % 5);
        if (!cell) continue;
        engine::Tweens::shakeRotation(cell, 0.2f, 90, 10);
        nodes::setActive(cell, "Text", false);
        nodes::setActive(cell, "point", false);
        nodes::setActive(cell, "check", true);
    }
    startRoutine(DelayPlayChipAni(boardIdx));
}

engine::Node* GameManager::keyOfValueInBoardWithBingoEffect(engine::Node* val) const {
    for (const auto& [cover, card] : m_boardWithBingoEffect)
        if (card.get() == val) return cover.get();
    return nullptr;
}

void GameManager::playBingoAnimation(int idx) {
    engine::Node* card = cardNode(idx);
    if (!card) return;
    for (const auto& entry : m_boardWithBingoEffect)
        if (entry.second.get() == card) return;  // one cover, and one claim, at a time
    NativeMethd::vibrate(80);

    engine::Node* mask = card->find("bingoMask");
    engine::Node* holder =
        card->parent() && card->parent()->parent() ? card->parent()->parent() : node();
    engine::Node* cover = mask ? engine::Templates::clone(mask, holder) : nullptr;
    if (!cover) return;
    cover->setPosition(mask->position());
    // the card's own size on screen (the large pair's grid may itself be scaled)
    const engine::Vec3 world = card->lossyScale(), under = holder->lossyScale();
    cover->setLocalScale(
        {under.x != 0 ? world.x / under.x : 1, under.y != 0 ? world.y / under.y : 1, 1});
    m_boardWithBingoEffect.emplace_back(cover, card);

    const int lines = mCanBingo[static_cast<size_t>(idx)];
    const GameMode mode = Global::mCurGameMode;
    auto* image = nodes::comp<engine::SkeletonAnimation>(cover, "Image");
    if (image) {
        if ((mode == GameMode_normal || mode == GameMode_treasure2) && lines < 3) {
            image->dataPath = kPlainBingoSkeleton;
            image->node()->setLocalPosition(image->node()->localPosition() +
                                            engine::Vec3{0, 100, 0});
        }
        image->initialize();
    }
    cover->setActive(false);

    std::string name = bingoAnimationName(lines);
    if (PlayerData::mTeachLastStep) {
        const int room = Global::mCurFightLevel;
        if (name == "quad") PlayerData::AddGetQuadBingo(room, 1);
        if (name == "triple") PlayerData::AddGetTrippleBingo(room, 1);
        if (name == "double") PlayerData::AddGetDoubleBingo(room, 1);
        if (name == "jackpot") PlayerData::AddGetJackporBingo(room, 1);
    }
    if (cardsDoneWhenComplete(mode)) {
        if (auto* img = cover->getComponent<engine::Image>()) img->color = {0, 0, 0, 1};
        name = "bingo_idle";
    }
    if (PlayerData::mTeachGame2)
        NativeMethd::onEvent(
            name == "bingo" ? "teach2_count_bingo" : "teach2_count_" + name + "bingo", "param,1");
    startRoutine(playAnimationDelay(kClaimDelay, name, cover));
    showBingoCheer();
}

engine::Routine GameManager::playAnimationDelay(float t, std::string animationName,
                                                engine::Ref<engine::Node> mask) {
    co_await engine::WaitSeconds{t};
    AudioManager::playAudio(mBingoNum < 4 ? "bingo_" + std::to_string(mBingoNum + 1) + "_02"
                                          : std::string("bingo_5_02"));
    engine::Node* cover = mask.get();
    if (cover) {
        cover->setActive(true);
        nodes::setText(cover, "Image/title", coverTitle(animationName));
        if (auto* image = nodes::comp<engine::SkeletonAnimation>(cover, "Image")) {
            image->initialize();
            image->setAnimation(0, animationName, false);
            image->addCompleteListener([this, mask](const std::string&) { coverDone(mask); });
        } else {
            coverDone(mask);
        }
    }
    claimOne();
    if (engine::Node* img = cover ? cover->find("Image") : nullptr) {
        engine::Sequence wobble = engine::Tweens::sequence();
        for (float angle :
             {-5.0f, 0.0f, 5.0f, 0.0f, -3.0f, 0.0f, 3.0f, 0.0f, -1.5f, 0.0f, 1.5f, 0.0f})
            wobble.append(engine::Tweens::rotateZ(img, angle, 0.05f));
    }
}

void GameManager::claimOne() {
    if (Global::mBingoCount > 0) {
        roundEnd::takeRoomBingo(Global::mBingoCount);
        flushBingoCount();
        checkGameOver();
        if (!mGameOver) flushBingoCount();
    }
    daubs::countBingo(state_.daubs);
}

void GameManager::coverDone(engine::Ref<engine::Node> mask) {
    auto it = std::find_if(m_boardWithBingoEffect.begin(), m_boardWithBingoEffect.end(),
                           [&](const auto& e) { return e.first == mask; });
    if (it == m_boardWithBingoEffect.end()) return;
    engine::Ref<engine::Node> card = it->second;
    m_boardWithBingoEffect.erase(it);
    engine::Node* cover = mask.get();
    if (!cover) return;
    if (cardsDoneWhenComplete(Global::mCurGameMode) && card) {
        cover->setParent(card.get(), false);
        if (auto* rt = engine::RectTransform::of(cover)) rt->setAnchoredPosition({0, 0});
        cover->setLocalScale({1, 1, 1});
        return;
    }
    cover->destroy();
}

void GameManager::keyBingo(int idx) {
    if (idx < 0 || idx >= static_cast<int>(mCards.size())) return;
    if (engine::Node* teach = mTeach.get()) {
        teach->destroy();
        mTeach.reset();
    }
    AudioManager::playAudio("se_click");
    const daubs::Claim claim =
        daubs::claimByHand(state_.daubs, mCards[static_cast<size_t>(idx)], idx);
    if (claim == daubs::Claim::bad) {
        startRoutine(BadBingo(idx));
        return;
    }
    if (claim == daubs::Claim::spent) return;
    const int lines = mCanBingo[static_cast<size_t>(idx)];
    AudioManager::playAudio("se_win");
    engine::Node* mask = cardNode(idx) ? cardNode(idx)->find("bingoMask") : nullptr;
    if (mask) {
        mask->setActive(true);
        nodes::setText(mask, "Image/title", coverTitle(bingoAnimationName(lines)));
        if (auto* image = nodes::comp<engine::SkeletonAnimation>(mask, "Image")) {
            image->setAnimation(0, bingoAnimationName(lines), false);
            engine::Ref<engine::Node> ref(mask);
            image->addCompleteListener([ref](const std::string&) {
                if (engine::Node* m = ref.get()) m->setActive(false);
            });
        }
    }
    roundEnd::takeRoomBingo(Global::mBingoCount);
    flushBingoCount();
    daubs::countBingo(state_.daubs);
    checkGameOver();
}

void GameManager::showBadBingoTimer(int index, int value) {
    engine::Node* bad = cardNode(index) ? cardNode(index)->find("bad_bingo") : nullptr;
    if (!bad) return;
    bad->setActive(value > 0);
    nodes::setText(bad, "timer", std::to_string(value));
}

engine::Routine GameManager::BadBingo(int index) {
    for (int left = kBadBingoSeconds; left >= 0; --left) {
        showBadBingoTimer(index, left);
        if (left == 0) break;
        co_await engine::WaitSeconds{1};
    }
}
