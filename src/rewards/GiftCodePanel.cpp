/*
 * Runs the gift-code page: a tap on the button checks the typed text, starts one request and shows
 * progress, and the callback clears that state and pays or refuses. mRequestData is the guard for
 * the whole round trip; it is set before the request starts and cleared by the callback or by a
 * cancel. Hiding or destroying the page cancels a pending request. The two link buttons work
 * without the page's state.
 */
#include "rewards/GiftCodePanel.h"

#include <optional>

#include "core/AudioManager.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/InputField.h"
#include "lobby/ContactLinks.h"
#include "player/FaceBookUtils.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/GiftCode.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<GiftCodePanel> registerGiftCodePanel("GiftCodePanel", [](auto& t) {
    t.handler("keyGetGiftReward", &GiftCodePanel::keyGetGiftReward);
});

namespace {

const PartList kParts("GiftCodePanel", GiftCodePanel::kTemplate, "",
                      {"btn_ok", "btn_fb", "btn_discord", "InputField", "progress",
                       "progress/ring"});

void click() {
    AudioManager::playAudio("se_click");
}

}  // namespace

std::string GiftCodePanel::KeyCodeUrl() {
    return GiftCode::serviceUrl();
}

void GiftCodePanel::onEnable() {
    // The page can be enabled many times, but its buttons are bound on the first time only.
    if (bound_) return;
    bound_ = true;
    bindButtons();
}

void GiftCodePanel::bindButtons() {
    // The handler holds a reference it can test, not a bare this, so a tap that comes after the
    // panel is gone does nothing.
    engine::Ref<GiftCodePanel> self(this);
    nodes::onTap(kParts.at(node(), "btn_ok"), "", [self] {
        if (self) self->keyGetGiftReward();
    });
    nodes::onTap(kParts.at(node(), "btn_fb"), "", [] { keyFollowFaceBook(); });
    nodes::onTap(kParts.at(node(), "btn_discord"), "", [] { keyChatGroup(); });
    // One character past the longest code, so a pasted text that is too long is refused whole
    // rather than cut into a code.
    if (auto* input = kParts.comp<engine::InputField>(node(), "InputField"))
        input->characterLimit = static_cast<int>(GiftCode::kMaxCodeLength) + 1;
}

std::string GiftCodePanel::typed() const {
    auto* input = kParts.comp<engine::InputField>(node(), "InputField");
    return input ? input->text : std::string();
}

// The message goes into the input field itself and replaces what was typed.
void GiftCodePanel::showWrongCode() {
    if (auto* input = kParts.comp<engine::InputField>(node(), "InputField"))
        input->setText(GiftCode::kWrongCode);
}

void GiftCodePanel::keyGetGiftReward() {
    click();
    // A tap during a request ends here, before the text is read, so one code can't be sent twice
    // at once.
    if (mRequestData) return;
    const std::string code = typed();
    if (GiftCode::isDeveloperCode(code)) return GiftCode::grantDeveloperStock();
    // Empty, overlong or with control characters: never sent.
    if (!GiftCode::canSend(code)) return showWrongCode();
    NativeMethd::showProgress("Connecting...");
    // Set before the routine starts, so that the guard already holds when the request begins.
    mRequestData = true;
    showProgress(true);
    engine::Ref<GiftCodePanel> self(this);
    request_ = startRoutine(HttpUtils::GET(KeyCodeUrl(), GiftCode::query(code),
                                           [self](int32_t state, const std::string& data) {
                                               if (self) self->activeCodeBack(state, data);
                                           }));
}

// Takes down what keyGetGiftReward put up, whatever the result, so the page is ready for another
// code.
void GiftCodePanel::activeCodeBack(int32_t state, const std::string& data) {
    NativeMethd::DisProgress();
    mRequestData = false;
    request_ = {};
    showProgress(false);
    // Has to come before showWrongCode, which writes its message into the same field.
    if (auto* input = kParts.comp<engine::InputField>(node(), "InputField")) input->setText("");
    const std::optional<GiftCode::Reward> reward = GiftCode::rewardOf(state, data);
    if (!reward) {
        // Only a reply that is no answer gets logged; a code the service refused just shows the
        // message.
        if (const auto problem = GiftCode::problemOf(state, data)) engine::Log::warning(*problem);
        return showWrongCode();
    }
    GiftCode::grant(*reward);
    UI_GeneralRewardWindow::ZF_showDialog(reward->id, reward->amount);
    // GiftCode::grant doesn't save, so without this call the reward would exist only in memory.
    PlayerData::saveToFile();
}

void GiftCodePanel::cancelRequest() {
    // onDisable and onDestroy both come here, so the second call finds nothing to do. Without a
    // request of its own the page also leaves the host's progress indicator alone.
    if (!mRequestData) return;
    stopRoutine(request_);
    request_ = {};
    mRequestData = false;
    NativeMethd::DisProgress();
    showProgress(false);
}

void GiftCodePanel::showProgress(bool shown) {
    engine::Node* progress = kParts.at(node(), "progress");
    if (!progress) return;
    progress->setActive(shown);
    engine::Node* ring = kParts.at(node(), "progress/ring");
    if (!ring) return;
    // The rotation loops without end, so the old one is removed first: hiding would otherwise
    // leave it running, and showing again would add a second one.
    engine::Tweens::kill(ring);
    if (shown)
        engine::Tweens::rotateBy(ring, -360, 1.0f).setLoops(-1).setEase(engine::Ease::Linear);
}

void GiftCodePanel::onDisable() {
    cancelRequest();
}

void GiftCodePanel::onDestroy() {
    cancelRequest();
}

void GiftCodePanel::keyFollowFaceBook() {
    click();
    // Records the tap, not whether the player really follows the page; it is saved before the link
    // opens.
    PlayerData::mFollowFacebook = true;
    PlayerData::saveToFile();
    NativeMethd::onEvent("tap_facebook", "param,1");
    FaceBookUtils::FollowFaceBook();
}

void GiftCodePanel::keyChatGroup() {
    click();
    PlayerData::mFollowDiscord = true;
    PlayerData::saveToFile();
    NativeMethd::onEvent("community_tap", "param,1");
    contact_links::openChatGroup();
}
