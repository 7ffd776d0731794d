/*
 * Brings up the process-wide services in a fixed order, guarded so that a second scene root cannot
 * repeat it. Locale, frame rate, ads and analytics hooks come before the configuration load, which
 * is the one step that can stop the sequence. The server date, the save file and the account
 * services follow only when that load succeeds.
 */
#include "app/StartupSequence.h"

#include <clocale>
#include <locale>

#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "player/AdsScript.h"
#include "player/AnalyticsEventSink.h"
#include "player/FaceBookUtils.h"
#include "player/IOSBrige.h"
#include "player/PlayerData.h"
#include "player/services/AccountUtils.h"
#include "player/services/HttpUtils.h"
#include "player/services/ServiceHosts.h"

// Global::m_initRes is left as it is, and while it is set runOnce() still returns early.
void StartupSequence::resetForTests() {
    ran_ = false;
    lastError_.clear();
}

void StartupSequence::setUpAds() {
    engine::AdService& ads = engine::Host::ads();
    // The metadata and the manual-load setting are in place before initAds() runs.
    ads.setMetaData("is_deviceid_optout", "true");
    ads.setMetaData("is_child_directed", "true");
    ads.clearRewardedVideoServerParameters();
    ads.setManualLoadRewardedVideo(true);
    AdsScript::initAds();
}

void StartupSequence::requestServerDate(engine::Component& owner) {
    std::string url = ServiceHosts::serverTimeUrl(engine::Clock::utcOffset());
    owner.startRoutine(HttpUtils::GET(
        url, [](int state, const std::string& text) { Global::timeCallBack(state, text); }));
}

bool StartupSequence::runOnce(engine::Component& owner) {
    // A repeat call returns true even when the first run failed; lastError() still holds that
    // failure's text.
    if (ran_ || Global::m_initRes) return true;
    // Set before the steps, so a failed run is not tried again.
    ran_ = true;
    // Number and date texts are read and written the "en-US" way; our converters never look at
    // the C locale, and the classic locale keeps every library call the same.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());

    engine::Engine::get().setTargetFrameRate(60);
    Global::m_initRes = true;
    Global::m_gameVesion = engine::Host::native().appVersion();
    setUpAds();

    AnalyticsEventSink::installHooks();
    std::string error;
    if (!zub::Common::GameLoader::initData(&error)) {
        lastError_ = error;
        PlayerData::blockSavingForRun();
        engine::Log::error("start-up stopped: the configuration did not load: " + error);
        return false;
    }
    requestServerDate(owner);
    PlayerData::loadFromFile();
    if (engine::Host::native().isIPhone()) IOSBrige::init();
    AccountUtils::init();
    FaceBookUtils::Instance().FBInit();
    return true;
}
