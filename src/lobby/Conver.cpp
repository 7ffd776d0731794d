/*
 * Runs the title from its intro to the loading of the next scene. start() launches tapRoutine,
 * which waits and then chooses between the tap prompt and the account panel; sign-in replies come
 * back through static callbacks that look the title up with live(). The stage_ field decides what
 * input still counts, and Leaving is final. Callbacks put into AccountUtils and FaceBookUtils
 * outlive the component, so onDestroy takes them out again.
 */
#include "lobby/Conver.h"

#include <functional>

#include "core/AudioManager.h"
#include "core/Global.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "player/AttributionTokens.h"
#include "player/FaceBookUtils.h"
#include "player/IOSBrige.h"
#include "player/MessageDialog.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "player/SDKSendEventManager.h"
#include "player/services/AccountUtils.h"

namespace {
engine::Registrar<Conver> reg("Conver");

constexpr const char* kPanel = "panel_account";
constexpr const char* kTap = "tap";
// The title's panel and tap prompt are the component's siblings.
const PartList kParts("Conver", "Scenes/Conver", "Canvas", {kPanel, kTap});
const PartList kPanelParts("Conver", "Scenes/Conver", "Canvas/panel_account",
                           {"btn_apple", "btn_fb", "btn_guest"});
}  // namespace

Conver* Conver::live() {
    return sLive.get();
}

// Without a parent the name is searched for in the whole scene. The result can be null, so callers
// test it.
engine::Node* Conver::sibling(const char* name) const {
    engine::Node* parent = node()->parent();
    return parent ? kParts.at(parent, name) : engine::Node::findInScene(name);
}

engine::Button* Conver::accountButton(const char* name) const {
    engine::Node* panel = sibling(kPanel);
    return panel ? kPanelParts.comp<engine::Button>(panel, name) : nullptr;
}

void Conver::start() {
    // Set first, because the static callbacks find the title through this reference.
    sLive = engine::Ref<Conver>(this);
    if (engine::Node* panel = sibling(kPanel)) panel->setActive(false);
    if (engine::Node* tap = sibling(kTap)) tap->setActive(false);
    engine::Canvas* canvas = engine::Canvas::of(node());
    mNotice = engine::Ref<UI_Notice>(UI_Notice::showDialog(canvas ? canvas->node() : nullptr));
    Global::m_isFromConver = true;
    AudioManager::playMusic(AudioManager::m_commonPlayer, "bgm_cover");
    if (auto* picture = getComponent<engine::SkeletonAnimation>()) {
        picture->setAnimation(0, "become", false);
        engine::Ref<engine::SkeletonAnimation> ref(picture);
        // "become" plays once, and its completion hands over to the looping "standby3".
        picture->addCompleteListener([ref](const std::string&) {
            if (ref) ref->setAnimation(0, "standby3", true);
        });
    }
    // The intro as the picture shows it: it grows in with a bounce.
    node()->setLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::scale(node(), 1.f, 0.8f).setEase(engine::Ease::OutBack);
    startRoutine(tapRoutine());
}

engine::Routine Conver::tapRoutine() {
    // The delay and the notice are waited for in turn, so the later one decides: a notice closed
    // after 1 s still leaves the title waiting until 2.5 s, one closed after 6 s lets it go on at
    // 6 s.
    co_await engine::WaitSeconds{kTapDelay};
    while (mNotice) co_await engine::NextFrame{};
    // A player file that could not be read is told about once, before anything else goes on.
    if (!PlayerData::damagedFileNotice().empty()) {
        engine::Ref<MessageDialog> box(MessageDialog::showDialog(PlayerData::damagedFileNotice()));
        // Cleared after the dialog has been given the text; from then on the test above finds it
        // empty, and the message is not repeated.
        PlayerData::clearDamagedFileNotice();
        while (box) co_await engine::NextFrame{};
    }
    // The choice is made once, when the notice has gone.
    if (PlayerData::mAccountId.empty() || PlayerData::mAccountName.empty() ||
        PlayerData::mAccountType.empty())
        showAccountPanel();
    else
        showTap();
}

void Conver::showTap() {
    stage_ = Stage::Tap;
    if (engine::Node* tap = sibling(kTap)) {
        tap->setActive(true);
        engine::Tweens::scale(tap, 1.08f, 0.6f)
            .setEase(engine::Ease::InOutSine)
            .setLoops(-1, engine::LoopType::Yoyo);
    }
    if (auto* button = getComponent<engine::Button>()) {
        // Earlier handlers are dropped so that one tap does not run two of them.
        button->onClick.clear();
        engine::Ref<Conver> self(this);
        button->onClick.add([self] {
            if (self) self->tapHandler();
        });
    }
}

void Conver::tapHandler() {
    // One tap is enough: the flag is never reset here, so further taps send no second event or
    // attribution token.
    if (mInEvent) return;
    mInEvent = true;
    NativeMethd::onEvent("tap_continue", "param,1");
    AttributionTokens::send(AttributionTokens::titleTap);
    keyStart();
}

void Conver::showAccountPanel() {
    stage_ = Stage::AccountPanel;
    // Neither handler captures the title. They go through static functions that ask live(), so a
    // late reply finds null instead of a destroyed object.
    AccountUtils::mGetRecordInfoCallback = [](bool connected, std::optional<RecordInfo> record) {
        onRecordInfo(connected, std::move(record));
    };
    AccountUtils::mDownLoadRecordCallback = [](bool success) { onDownload(success); };
    handlersInstalled_ = true;
    engine::Node* panel = sibling(kPanel);
    if (!panel) {
        engine::Log::error("the title has no account panel");
        return;
    }
    panel->setActive(true);
    // The button is shown or hidden by platform here, but it is wired below in either case.
    if (engine::Node* apple = kPanelParts.at(panel, "btn_apple"))
        apple->setActive(engine::Host::native().isIPhone());
    engine::Ref<Conver> self(this);
    auto wire = [this, self](const char* name, const char* event,
                             std::function<void(Conver&)> action) {
        engine::Button* button = accountButton(name);
        if (!button) return;
        button->onClick.clear();
        // The name and event are string literals, so the pointer captured here stays valid for as
        // long as the button keeps the handler.
        button->onClick.add([self, event, action] {
            Conver* c = self.get();
            // Presses count in the AccountPanel stage alone. This drops a second press during a
            // sign-in or after leaving, whatever state the button itself is in.
            if (!c || c->stage_ != Stage::AccountPanel) return;
            AudioManager::playAudio("se_click");
            NativeMethd::onEvent(event, "param,1");
            action(*c);
        });
    };
    wire("btn_fb", "tap_loginFB", [](Conver& c) { c.socialLogin(); });
    wire("btn_guest", "tap_guest", [](Conver& c) { c.keyStart(); });
    // A platform sign-in continues in AccountUtils::loginSucessApple, like the social one.
    wire("btn_apple", "tap_loginApple", [](Conver&) { IOSBrige::requestSignWithApp(); });
}

void Conver::setSigningIn(bool pending) {
    // A late failure must not bring the panel's stage back once the next scene is loading.
    if (stage_ == Stage::Leaving) return;
    stage_ = pending ? Stage::SigningIn : Stage::AccountPanel;
    for (const char* name : {"btn_fb", "btn_guest", "btn_apple"})
        if (engine::Button* b = accountButton(name)) b->interactable = !pending;
}

void Conver::socialLogin() {
    // The buttons go off before Login() is called, so an answer that arrives at once can still
    // turn them on again through onLogin.
    setSigningIn(true);
    FaceBookUtils& social = FaceBookUtils::Instance();
    social.mLoginCallBack = [](const std::string& result) { onLogin(result); };
    loginInstalled_ = true;
    social.Login();
}

void Conver::onLogin(const std::string& result) {
    // Removed before the title is looked up, so the callback goes away even if the title no longer
    // exists.
    FaceBookUtils::Instance().mLoginCallBack = nullptr;
    Conver* c = live();
    if (!c) return;
    c->loginInstalled_ = false;
    // Success is judged by the word "Success" anywhere in the result, with that exact capital; any
    // other text counts as a failure.
    if (result.find("Success") != std::string::npos)
        c->GetFacebookPlayerInfo();
    else
        c->setSigningIn(false);  // cancelled or failed: the panel stays
}

void Conver::GetFacebookPlayerInfo() {
    NativeMethd::showProgress("Connecting...");
    engine::Ref<Conver> self(this);
    engine::Host::social().queryProfile([self](const engine::SocialProfile& profile) {
        // The progress display is taken down before the title is tested, otherwise it would stay
        // on screen if the title had gone in the meantime.
        NativeMethd::DisProgress();
        Conver* c = self.get();
        if (!c) return;
        // A profile needs both an empty error and a first name. On success the stage stays
        // SigningIn, as AccountUtils carries on from here; on failure the panel can be used again.
        if (profile.error.empty() && !profile.firstName.empty()) {
            AccountUtils::onSdkLoginSuccess("facebook", FaceBookUtils::Instance().m_fbUserId,
                                            profile.firstName);
        } else {
            c->setSigningIn(false);
        }
    });
}

void Conver::onRecordInfo(bool connected, std::optional<RecordInfo> record) {
    AccountUtils::mGetRecordInfoCallback = nullptr;
    Conver* c = live();
    if (!c) return;
    if (connected && record) {
        // The Apple button does not change the stage when pressed, so this call is what turns the
        // buttons off for a restore that began there.
        c->setSigningIn(true);
        AccountUtils::downLoadRecord();  // replaces the local progress without asking
    } else {
        // No connection and no stored record end the same way: the player goes on with the local
        // progress.
        c->keyStart();
    }
}

void Conver::onDownload(bool /*success*/) {
    AccountUtils::mDownLoadRecordCallback = nullptr;
    // Restored or not (four attempts were made), the lobby opens.
    if (Conver* c = live()) c->keyStart();
}

void Conver::keyStart() {
    // An open notice holds back every way out. The stage is set before the scene loads, so a
    // second call returns here and neither loads nor reports the login again.
    if (mNotice || stage_ == Stage::Leaving) return;
    stage_ = Stage::Leaving;
    engine::SceneManager::loadScene(kNextScene);
    SDKSendEventManager::AFLoginEvent();
}

void Conver::onDestroy() {
    // A reply that comes after the title has gone must find nothing to run.
    if (handlersInstalled_) {
        // Taken out only if this title put them in, so a title that never showed the account panel
        // leaves other handlers alone.
        AccountUtils::mGetRecordInfoCallback = nullptr;
        AccountUtils::mDownLoadRecordCallback = nullptr;
    }
    if (loginInstalled_) FaceBookUtils::Instance().mLoginCallBack = nullptr;
    // A newer title may already have registered itself in start(); its reference must survive the
    // end of this one.
    if (sLive.get() == this) sLive = {};
}
