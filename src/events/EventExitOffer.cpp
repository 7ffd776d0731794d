/*
 * Runs the exit offer as a chain: panel, video, reward dialog, close. A step that cannot go on
 * calls close itself; otherwise it hands close to the next step, so a new branch must do exactly
 * one of the two.
 */
#include "events/EventExitOffer.h"

#include <memory>
#include <utility>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "player/AdsReward.h"
#include "player/AdsScript.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/UI_GeneralRewardWindow.h"

namespace {

constexpr const char* kNoVideo = "Sorry,the Video is not available. Please try again later.";

// Plays the video and pays one piece if it succeeds. A failed video closes without using up one of
// today's views.
void watch(int pieceRewardId, const std::function<void()>& close) {
    AudioManager::playAudio("se_click");
    if (!AdsScript::canplayVideo()) {
        MessageDialog::showDialog(kNoVideo);
        close();
        return;
    }
    NativeMethd::onEvent("tap_button1_doublecoin", "param,1");
    // The callback needs its own id to unregister, but add() returns it only afterwards, so both
    // share it through a pointer.
    auto id = std::make_shared<int>(0);
    *id = AdsScript::mVideoCallback.add([id, pieceRewardId, close](bool ok, const std::string&) {
        AdsScript::mVideoCallback.remove(*id);
        if (!ok) {
            close();
            return;
        }
        RewardMap piece;
        piece.add(pieceRewardId, 1);
        UI_GeneralRewardWindow::showBeerDialog(piece, close, false, true);
        PlayerData::exitActivityPageAdsCount -= 1;
        PlayerData::lastActiveShowAdsTime = engine::Clock::now();
        PlayerData::saveToFile();
    });
    // Requested last, so the callback is already registered when a result arrives.
    AdsScript::RequestVideo("");
}

}  // namespace

void event_exit_offer::offer(engine::Node* parent, int pieceRewardId, std::function<void()> close) {
    if (!Global::CanShowAdsTipPanel() || !Global::CanShowAdsPanelAtActive()) {
        close();
        return;
    }
    engine::Node* panelNode = engine::Templates::instantiate(UI_AdsTipPanel::kTemplate, parent);
    auto* panel = panelNode ? panelNode->getComponent<UI_AdsTipPanel>() : nullptr;
    // A template without the panel component is removed again before closing.
    if (!panel) {
        if (panelNode) panelNode->destroy();
        close();
        return;
    }
    panelNode->setLocalPosition({0, 0, 0});
    panel->Init(
        {AdsReward(pieceRewardId, 1)}, close,
        [pieceRewardId, close] { watch(pieceRewardId, close); }, false);
}
