// From the end of the end bar to the settlement screen, and leaving a round without one.

#include <string>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/ui_settleMent.h"
#include "round/GameManager.h"
#include "round/RoundNodes.h"

namespace {

constexpr const char* kSettlement = "Prefabs/UI_SettleMent";

std::string modeName(GameMode mode) {
    switch (mode) {
        case GameMode_normal:
            return "GameMode_normal";
        case GameMode_treasure1:
            return "GameMode_treasure1";
        case GameMode_treasure2:
            return "GameMode_treasure2";
        case GameMode_treasure3:
            return "GameMode_treasure3";
        case GameMode_treasure4:
            return "GameMode_treasure4";
        default:
            return "GameMode_none";
    }
}

}  // namespace

engine::Routine GameManager::checkToSettProgram() {
    while (!m_boardWithBingoEffect.empty()) co_await engine::WaitSeconds{1.2};
    while (!m_boardWithShakeTweener.empty()) co_await engine::WaitSeconds{1.1};
    for (int k = 0; k < Global::mBoradNum; ++k)
        while (cardNode(k) && engine::Tweens::isTweening(cardNode(k))) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{0.3};
    showSettle();
}

void GameManager::showSettle() {
    if (settled_) return;
    settled_ = true;
    engine::Canvas* canvas = mCanvas.get();
    if (canvas) canvas->sortingOrder = 3;
    roundnodes::setActive(node(), "lasyBingoBg/endGame", false);
    engine::Node* screen =
        engine::Templates::instantiate(kSettlement, canvas ? canvas->node() : node());
    if (screen) {
        screen->setLocalPosition({0, 0, 0});
        screen->setLocalRotationZ(0);
        screen->setLocalScale({1, 1, 0});
        if (auto* settle = screen->getComponent<ui_settleMent>())
            settle->setBaseBonus(mKeyNum, mBingoBoardNumDic, mDoubleExp, mDoubleMoney,
                                 usedItemBouns, ActionPuzzleCount);
    } else {
        engine::Log::error("Round: the settlement screen did not build; back to the lobby");
        engine::SceneManager::loadScene("Mission");
    }

    PlayerData::m_completeGameNum = PlayerData::m_completeGameNum + 1 > 1 ? 0 : 1;
    engine::Settings::setInt("completeGameNum", PlayerData::m_completeGameNum);
    engine::Settings::save();

    const int room = Global::mCurFightLevel;
    if (Global::mCurGameMode == GameMode_normal) {
        auto& counts = PlayerData::playCustomsPassCount;
        if (room >= 0 && room < static_cast<int>(counts.size()))
            ++counts[static_cast<size_t>(room)];
    } else if (room >= 0 && room < 100) {
        auto& modes = PlayerData::playNewModePassCount;
        if (static_cast<int>(modes.size()) <= room) modes.resize(static_cast<size_t>(room) + 1);
        auto& byMode = modes[static_cast<size_t>(room)];
        if (int32_t* n = byMode.find(Global::mCurGameMode))
            ++*n;
        else
            byMode.add(Global::mCurGameMode, 1);
    }
    PlayerData::saveToFile();

    const std::string what = std::to_string(room + 1) + "_" + std::to_string(Global::mBoradNum) +
                             "_" + modeName(Global::mCurGameMode) + ",";
    NativeMethd::onEvent("boost_num", "boost_" + what + std::to_string(useItemCount));
    NativeMethd::onEvent("bingo_num", "bingo_" + what + std::to_string(mBingoNum));
    if (PlayerData::mTeachLastStep) {
        PlayerData::AddDaubBingos(room, mBingoNum);
        PlayerData::AddUsePropTimes(room, useItemCount);
    }
}

void GameManager::keyBack() {
    if (Global::isOpenUIPanel) Global::isOpenUIPanel = false;
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("count_tap_exit", "param,1");
    engine::SceneManager::loadScene("Mission");
}
