/*
 * Runs a scene root from set-up to quitting. awake fixes the locale, the render size, the shared
 * sound source and the save listeners before start enters runStartup, which does its work for the
 * first root of a run; later roots read the outcome from static state. When the configuration
 * fails, saving is blocked and a message leads to the end of the run, though update keeps being
 * called. Otherwise update drives the autosave, the online countdown and the back key, whose
 * dialog ends in quitGame.
 */
#include "lobby/MianCamera.h"

#include <clocale>
#include <cmath>
#include <iostream>
#include <locale>

#include "core/AudioManager.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "core/Parts.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/scene/AppLifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "lobby/ServerDateRequest.h"
#include "player/AdsScript.h"
#include "player/AnalyticsEventSink.h"
#include "player/AndroidUtil.h"
#include "player/FaceBookUtils.h"
#include "player/IOSBrige.h"
#include "player/MessageDialog.h"
#include "player/PlayerData.h"
#include "player/services/AccountUtils.h"
#include "player/services/ServiceHosts.h"

namespace {

engine::Registrar<MianCamera> reg("MianCamera", [](auto& t) {
    t.field("scaleWidth", &MianCamera::scaleWidth).field("scaleHeight", &MianCamera::scaleHeight);
});

// Settings of the attribution service, with the keys of this build as defaults.
constexpr const char* kAttributionDevKeySetting = "attributionDevKey";
constexpr const char* kAttributionAppIdSetting = "attributionAppId";
constexpr const char* kAttributionDevKey = "Qv7mT2pXc9LrB4nWk8sZdA";
constexpr const char* kAttributionAppId = "1583920467";

constexpr int kQuitSortingOrder = 999;

// The quit confirmation's parts, from its top node.
const PartList kQuitParts("MianCamera", MianCamera::kQuitTemplate, "",
                          {"quitpanel", "quitpanel/bg/btn_cancel", "quitpanel/bg/btn_ok"});

}  // namespace

// --- per-scene set-up ---

std::optional<engine::Resolution> MianCamera::renderTarget(int w, int h) {
    // The shape of the screen picks the fixed side. A wider screen than 16:9 keeps 540 lines, so
    // 2160x1080 gives 1080x540; a narrower one keeps 960 columns, so 1200x800 gives 960x640. A
    // size of zero or less is turned away before the division.
    if (w <= 0 || h <= 0) return std::nullopt;
    const float r = static_cast<float>(w) / static_cast<float>(h);
    engine::Resolution target{960, 540};
    if (r > 1.7777778f)
        target = {static_cast<int>(std::floor(r * 540.f)), 540};
    else if (r < 1.7777778f)
        target = {960, static_cast<int>(std::floor(960.f / r))};
    // The cap only shrinks. An 800x480 screen would get a width of 960, which is more than it has,
    // so it keeps its own size.
    if (static_cast<float>(target.width) / static_cast<float>(w) >= 1.f) return std::nullopt;
    return target;
}

void MianCamera::capRenderSize() {
    // Sizes set in the scene win: the screen is measured only when both fields are still zero.
    // When renderTarget gives none, both stay zero and the resolution is left alone.
    if (scaleWidth == 0 && scaleHeight == 0) {
        const engine::Resolution screen = engine::Screen::currentResolution();
        if (auto target = renderTarget(screen.width, screen.height)) {
            scaleWidth = target->width;
            scaleHeight = target->height;
        }
    }
    if (scaleWidth >= 1 && scaleHeight >= 1) {
        // An odd width is lowered by one, an even one raised by one.
        scaleWidth += (scaleWidth % 2 != 0) ? -1 : 1;
        engine::Screen::setResolution(scaleWidth, scaleHeight, true);
    }
}

void MianCamera::awake() {
    // Number and date texts are read and written the "en-US" way; our converters never look at
    // the C locale, and the classic locale keeps every library call the same.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    if (engine::Host::native().isAndroid()) capRenderSize();
    // A source already on the camera object is reused, so its settings from the scene are kept;
    // one is added only when there is none.
    auto* source = getComponent<engine::AudioSource>();
    if (!source) source = node()->addComponent<engine::AudioSource>();
    AudioManager::m_commonPlayer = AudioManager::Source(source);

    pauseListener_ = engine::AppLifecycle::addPauseListener([](bool paused) {
        engine::Host::ads().onApplicationPause(paused);
        // A phone may end a paused game without a word: keep the play so far.
        if (paused) PlayerData::saveToFile();
    });
    focusListener_ = engine::AppLifecycle::addFocusListener([](bool hasFocus) {
        if (!hasFocus) PlayerData::saveToFile();
    });
}

void MianCamera::onDestroy() {
    engine::AppLifecycle::removeListener(pauseListener_);
    engine::AppLifecycle::removeListener(focusListener_);
    pauseListener_ = focusListener_ = 0;
    // The shared source is let go only while it is still this root's. If another root has put its
    // own there in the meantime, clearing it would take the sound from that one.
    if (AudioManager::m_commonPlayer.get() == getComponent<engine::AudioSource>())
        AudioManager::m_commonPlayer = {};
}

// --- start-up sequence ---

void MianCamera::resetForTests() {
    // Clears the static state that outlives a scene root. Global::m_initRes is not touched, so
    // runStartup goes through its steps again only after that flag is cleared as well.
    savet = 0;
    startupError_.clear();
    stopDialog_ = {};
    ServerDateRequest::fetch = nullptr;
    if (ServerDateRequest* r = ServerDateRequest::mInstance.get()) r->node()->destroy();
    ServerDateRequest::mInstance = {};
}

void MianCamera::setUpAds() {
    engine::AdService& ads = engine::Host::ads();
    ads.setMetaData("is_deviceid_optout", "true");
    ads.setMetaData("is_child_directed", "true");
    ads.clearRewardedVideoServerParameters();
    ads.setManualLoadRewardedVideo(true);
    AdsScript::initAds();
}

bool MianCamera::runStartup() {
    // A later root gets the first root's result: an empty startupError_ means the start-up
    // succeeded.
    if (Global::m_initRes) return startupError_.empty();
    engine::Engine::get().setTargetFrameRate(60);
    // Set before the steps that can fail, so a failed start-up is not tried again by the next
    // scene's root.
    Global::m_initRes = true;
    Global::m_gameVesion = engine::Host::native().appVersion();
    const engine::TimeSpan utcOffset = engine::Clock::utcOffset();
    setUpAds();

    std::string error;
    if (!zub::Common::GameLoader::initData(&error)) {
        // The text must not stay empty after a failure, because later calls and LogoView take an
        // empty one for success.
        startupError_ = error.empty() ? "the configuration did not load" : error;
        // The player's data has not been loaded at this point, while the autosave and the pause
        // and focus listeners keep calling saveToFile. Blocking it keeps unloaded data from
        // replacing the player's file.
        PlayerData::blockSavingForRun();
        engine::Log::error("start-up stopped: the configuration did not load: " + error);
        std::cerr << "bingo: start-up stopped: " << startupError_ << "\n";
        engine::Engine::get().setExitCode(2);
        return false;
    }
    ServerDateRequest::start(ServiceHosts::serverTimeUrl(utcOffset));
    PlayerData::loadFromFile();
    if (engine::Host::native().isIPhone()) IOSBrige::init();
    AccountUtils::init();
    StartupHooks::initActiveEvents();
    StartupHooks::setUpAttribution(
        engine::Settings::getString(kAttributionDevKeySetting, kAttributionDevKey),
        engine::Settings::getString(kAttributionAppIdSetting, kAttributionAppId));
    FaceBookUtils::Instance().FBInit();
    return true;
}

void MianCamera::start() {
    if (!runStartup()) showStartupStop();
}

void MianCamera::showStartupStop() {
    // The game goes no further than the logo: the player reads why, and the button ends the run.
    if (stopDialog_) return;
    // The reason is shown with the message. stopDialog_ is static, so a second root that finds the
    // dialog open does not put another on top.
    MessageDialog* dialog =
        MessageDialog::showDialog("The game cannot start: its data is damaged.\n" + startupError_);
    // Without a dialog there is no button to end the run, so it ends here.
    if (!dialog) return engine::Engine::get().quit();
    stopDialog_ = engine::NodeRef(dialog->node());
    dialog->m_closeBack = [] { engine::Engine::get().quit(); };
}

// --- per-frame duties ---

void MianCamera::update(float dt) {
    PlayerData::mCreateTime += dt;
    savet += dt;
    // savet is shared by the roots, so changing scenes does not put off the next save: 40 seconds
    // in one scene and 20 in the next make the 60.
    if (savet >= kAutosaveSeconds) {
        savet = 0;
        PlayerData::saveToFile();
    }
    // isShow is raised before the dialog is built, so further presses of the back key open no
    // second one. The cancel button and a failed build lower it again.
    if (engine::Input::getBackKeyDown() && !isShow) {
        isShow = true;
        openQuitConfirm();
    }
    countOnlineTime(dt);
}

void MianCamera::countOnlineTime(float dt) {
    engine::TimeSpan& left = PlayerData::OnlineTIme;
    // Nothing is counted once the time is used up; a last step may take it slightly below zero,
    // and this check covers that too.
    if (left <= engine::TimeSpan{}) return;
    // Above one minute the time falls in whole minutes, then in seconds. From 2:30 it goes to 1:30
    // after 60 seconds and to 0:30 after 60 more, and from there second by second. The two paths
    // keep separate counters.
    if (left <= onemin) {
        temptime += dt;
        if (temptime > 1.f) {
            temptime = 0;
            left -= onesecond;
        }
    } else {
        temptime1 += dt;
        if (temptime1 >= 60.f) {
            temptime1 = 0;
            left -= onemin;
        }
    }
}

// --- quit confirmation ---

void MianCamera::openQuitConfirm() {
    engine::Node* canvas = engine::Templates::instantiate(kQuitTemplate);
    if (!canvas) {
        engine::Log::error(std::string("cannot open ") + kQuitTemplate);
        isShow = false;
        return;
    }
    quitCanvas_ = engine::NodeRef(canvas);
    if (auto* c = canvas->getComponent<engine::Canvas>()) c->sortingOrder = kQuitSortingOrder;
    engine::Node* panel = kQuitParts.at(canvas, "quitpanel");
    if (panel) panel->setActive(true);
    // The buttons hold a checked reference instead of a bare pointer, since the dialog's handlers
    // may still be called after this root is gone.
    engine::Ref<MianCamera> self(this);
    if (auto* cancel = kQuitParts.comp<engine::Button>(canvas, "quitpanel/bg/btn_cancel")) {
        cancel->onClick.clear();
        cancel->onClick.add([self] {
            if (!self) return;
            self->isShow = false;
            if (engine::Node* n = self->quitCanvas_.get()) n->destroy();
            self->quitCanvas_ = {};
        });
    }
    if (auto* ok = kQuitParts.comp<engine::Button>(canvas, "quitpanel/bg/btn_ok")) {
        ok->onClick.clear();
        ok->onClick.add([self] {
            if (self) self->quitGame();
        });
    }
}

void MianCamera::quitGame() {
    // Never drop the play since the last autosave.
    PlayerData::saveToFile();
    if (!engine::Host::native().isAndroid()) {
        engine::Engine::get().quit();
        return;
    }
    // Android ends the process through Java's System.exit on the UI thread, with 0 for a normal
    // end. The exception is caught inside the task because quitGame has already returned by the
    // time it may be thrown there.
    AndroidUtil::RunOnUiThread([] {
        try {
            engine::Host::native().call("java.lang.System", "", "exit", {int32_t{0}});
        } catch (const std::exception& e) {
            engine::Log::error(std::string("btn_quit.onClick, error: ") + e.what());
        }
    });
}
