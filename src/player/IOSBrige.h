#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

// The iPhone's native side. This build asks it nothing: every request is empty and every
// answer a constant. The component lives on a persistent scene object made by init().
class IOSBrige : public engine::Component {
  public:
    static inline engine::Ref<IOSBrige> mInstance;

    // Creates the persistent object with the component, once.
    static void init();

    static void requestRate() {}
    static void requestshowProgress(std::string_view /*msg*/) {}
    static void requestDisProgress() {}
    static void requestToWeb(std::string_view /*url*/) {}
    static void uploadScore(int /*score*/) {}
    static void requestLeaboard() {}
    static void requestAuthenGamecenter() {}
    static void requestShowBanner() {}
    static void requestDisBanner() {}
    static void Share() {}
    static void ReqttAdtrackRegister() {}
    static void requestWeixinLogin() {}
    static void requestAddQQGroup() {}
    static void requestSignWithApp() {}

    static bool show_gdtInstlAvalible() { return false; }
    static bool show_gdtVideoAvalible() { return false; }
    static bool show_ttInstlAvalible() { return false; }
    static bool show_ttVideoAvalible() { return false; }
    // True only inside the desktop editor on macOS, which this build never runs in.
    static bool isLoginGameCenter() { return false; }
    static std::string getGameCenterLocalPlayerId() { return "testmac"; }

  protected:
    void awake() override { mInstance = engine::Ref<IOSBrige>(this); }
};
