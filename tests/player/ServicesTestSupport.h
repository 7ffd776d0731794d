#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "player/AdsScript.h"
#include "player/AndroidUtil.h"
#include "player/FaceBookUtils.h"
#include "player/IOSBrige.h"
#include "support/LogCapture.h"
#include "support/TestUserFolder.h"

namespace servicetest {

// Recording doubles for every host service, an empty world, a fresh settings store in a
// temporary user folder, and the platform services back at the state of a fresh run.
class HostServicesTest : public ::testing::Test {
  protected:
    // A power of two is exact in binary, so repeated steps add up without rounding: 64 steps are
    // one second.
    static constexpr double kDt = 1.0 / 64.0;

    void SetUp() override {
        engine::Engine::reset();
        // Work queued by an earlier test has to be gone before the new recorders go in, or it
        // could show up in them.
        engine::MainQueue::drain();
        native = std::make_shared<engine::RecordingNativeHost>();
        ads = std::make_shared<engine::RecordingAds>();
        analytics = std::make_shared<engine::RecordingAnalytics>();
        social = std::make_shared<engine::RecordingSocial>();
        engine::Host::setNative(native);
        engine::Host::setAds(ads);
        engine::Host::setAnalytics(analytics);
        engine::Host::setSocial(social);
        resetServices();
    }

    void TearDown() override {
        engine::Engine::reset();
        engine::MainQueue::drain();
        resetServices();
        engine::Host::useDesktop();
    }

    static void resetServices() {
        AdsScript::resetForTests();
        AndroidUtil::resetForTests();
        FaceBookUtils::resetForTests();
        IOSBrige::mInstance = {};
        PlayerHooks::clear();
        engine::Engine::get().onUncaughtError = nullptr;
    }

    void steps(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::get().step(kDt);
    }

    std::shared_ptr<engine::RecordingNativeHost> native;
    std::shared_ptr<engine::RecordingAds> ads;
    std::shared_ptr<engine::RecordingAnalytics> analytics;
    std::shared_ptr<engine::RecordingSocial> social;

  private:
    testsupport::TestUserFolder userDir_;
};

}  // namespace servicetest
