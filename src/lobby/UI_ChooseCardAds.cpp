// The chooser's bulb booster and its two rewarded videos: chips when Play is short of them, and a
// random power-up from the button that floats across the window.

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/RectTransform.h"
#include "lobby/UI_ChooseCard.h"
#include "player/AdsScript.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/UI_GeneralRewardWindow.h"

using namespace nodes;

namespace {

// Turns on the bulb booster for the coming round and runs two rewarded-video offers that share one
// request path. An offer opens a panel whose collect callback calls requestVideo, which registers
// a single result callback and then passes a successful result to the chip or item handler. The
// frame update launches the floating button whenever canShowNextAds and the Global checks allow;
// that flag stays down during a flight and comes back when the flight ends or its video pays out.
constexpr const char* kNoVideo = "Sorry,the Video is not available. Please try again later.";
constexpr int32_t kChipId = 12;
constexpr int32_t kAllRandomItemId = 16;
constexpr int kMaxTipCount = 10;

void click() {
    AudioManager::playAudio("se_click");
}

}  // namespace

// --- bulb booster ---

std::string UI_ChooseCard::tipCountText() {
    std::string text = "x";
    text += std::to_string(PlayerData::mTipTimes);
    return text;
}

void UI_ChooseCard::refreshTipText() {
    setText(part("Btn_changeTipState/Text"), "", tipCountText());
}

// The hint is removed before the count is checked, so a tap clears it even when the booster can't
// be switched on. Switching on sets the flag but leaves mTipTimes as it is.
void UI_ChooseCard::keyTipState() {
    NativeMethd::onEvent("card_daub", "param,1");
    // A hint placed over the bulb, when there is one, goes with the first use; its absence is
    // the usual case.
    if (engine::Node* hint = at(node(), "Btn_changeTipState/tipPos/tip_openTips")) hint->destroy();
    if (PlayerData::mTipTimes <= 0 || PlayerData::isOpenTip) return;
    if (auto* spin = comp<engine::SkeletonAnimation>(part("Btn_changeTipState/Spin"), "")) {
        // The first animation plays once and the queued one then loops for as long as the bulb
        // stays lit.
        spin->setAnimation(0, "dengpao", false);
        spin->addAnimation(0, "dengpao_on", true);
    }
    setActive(part("Btn_changeTipState/on"), "", true);
    PlayerData::isOpenTip = true;
    refreshTipText();
    PlayerData::saveToFile();
    // The usage counter stops at kMaxTipCount: 9 becomes 10, and later uses leave it at 10.
    const int used = engine::Settings::getInt("useTipNum", 0);
    if (used < kMaxTipCount) engine::Settings::setInt("useTipNum", used + 1);
}

// --- videos ---

engine::Node* UI_ChooseCard::openAdsPanel(int32_t rewardId, int32_t amount,
                                          std::function<void()> collect) {
    engine::Node* panelNode = engine::Templates::instantiate(UI_AdsTipPanel::kTemplate, node());
    auto* panel = panelNode ? panelNode->getComponent<UI_AdsTipPanel>() : nullptr;
    // A template without the panel component is destroyed at once, so no dead node stays on the
    // window; callers get null.
    if (!panel) {
        if (panelNode) panelNode->destroy();
        return nullptr;
    }
    panelNode->setLocalPosition({0, 0, 0});
    panel->Init({AdsReward(rewardId, amount)}, nullptr, std::move(collect), false);
    return panelNode;
}

void UI_ChooseCard::requestVideo(std::function<void()> onReward) {
    click();
    // Only one request may be outstanding, because videoCallbackId_ holds a single id; a second
    // tap gets the same message as a missing video.
    if (videoPending_ || !AdsScript::canplayVideo()) {
        MessageDialog::showDialog(kNoVideo);
        return;
    }
    engine::Ref<UI_ChooseCard> self(this);
    videoPending_ = true;
    videoCallbackId_ =
        AdsScript::mVideoCallback.add([self, onReward](bool ok, const std::string& /*network*/) {
            // The result can arrive after the window has gone, so self is tested before any member
            // is touched.
            if (!self) return;
            AdsScript::mVideoCallback.remove(self->videoCallbackId_);
            // Cleared before the outcome is checked, so a failed video can be tried again.
            self->videoPending_ = false;
            if (!ok) {
                MessageDialog::showDialog(kNoVideo);
                return;
            }
            onReward();
        });
    AdsScript::RequestVideo("");
}

void UI_ChooseCard::offerChipVideo() {
    // The offer is worth one card at the current bet, not the total for the chosen number of
    // cards.
    const int32_t amount = mPrice;
    openAdsPanel(kChipId, amount, [this] { requestVideo([this] { chipVideoResult(); }); });
}

void UI_ChooseCard::chipVideoResult() {
    UI_GeneralRewardWindow::showBeerDialog({{kChipId, mPrice}}, nullptr, false, true);
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES, zub::DataBundle::getDefaultBundle());
    // The allowance is spent only here, after a successful video; opening or abandoning the offer
    // costs nothing.
    PlayerData::adsCount -= 1;
    PlayerData::lastShowAdsTime = engine::Clock::now();
    PlayerData::saveToFile();
}

void UI_ChooseCard::keyAdsBtn() {
    click();
    openAdsPanel(kAllRandomItemId, 1, [this] { requestVideo([this] { itemVideoResult(); }); });
}

void UI_ChooseCard::itemVideoResult() {
    // This may stop a flight midway, so the time stamp and the re-arming otherwise done at its end
    // follow here.
    resetAdsButton();
    PlayerData::lastShowAdsBtnTime = engine::Clock::now();
    canShowNextAds = true;
    UI_GeneralRewardWindow::showBeerDialog({{kAllRandomItemId, 1}}, nullptr, false, true);
}

void UI_ChooseCard::resetAdsButton() {
    engine::Node* button = part("btn_ads");
    auto* rt = engine::RectTransform::of(button);
    auto* root = engine::RectTransform::of(node());
    if (!rt || !root) return;
    engine::Tweens::kill(button);
    button->setActive(false);
    const float w = root->rect().w;
    // Parks the button 100 units past half the width, at a random height: a width of 1000 gives x
    // = -600.
    rt->setAnchoredPosition(
        {-w / 2 - 100, static_cast<float>(engine::Random::rangeInclusive(-100, 99))});
}

void UI_ChooseCard::startAdsPass() {
    engine::Node* button = part("btn_ads");
    auto* root = engine::RectTransform::of(node());
    if (!button || !root) return;
    // A pass is counted when it starts, whether or not the player taps the button.
    PlayerData::adsBtnShowCount -= 1;
    canShowNextAds = false;
    resetAdsButton();
    button->setActive(true);
    const float w = root->rect().w;
    engine::Ref<UI_ChooseCard> self(this);
    engine::Ref<engine::Node> ref(button);
    // With a width of 1000 the button travels from -600 to 600, 1200 units in 20 seconds, at
    // constant speed.
    engine::Tweens::moveLocalX(button, w / 2 + 100, 20.0f)
        .setEase(engine::Ease::Linear)
        .onComplete([self, ref] {
            if (ref) ref->setActive(false);
            if (!self) return;
            PlayerData::lastShowAdsBtnTime = engine::Clock::now();
            self->canShowNextAds = true;
        });
}

void UI_ChooseCard::update(float /*dt*/) {
    if (canShowNextAds && !closing_ && !m_isEnterGame && Global::CanShowAdsBtn() &&
        Global::CanShowAdsTipPanel())
        startAdsPass();
}

void UI_ChooseCard::onDestroy() {
    // The id is meaningful only while a request is pending.
    if (videoPending_) AdsScript::mVideoCallback.remove(videoCallbackId_);
    // Closed from outside (the daily tasks' go button) while a start was waiting.
    if (!m_isEnterGame) Global::mIsKeyChooseCard = false;
    // The welcome sits outside this window's node, so it has to be destroyed separately.
    if (welcome_) welcome_->destroy();
}
