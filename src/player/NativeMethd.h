#pragma once

#include <cstdint>
#include <string_view>

// What the screens ask of the host platform. Safe on every platform: off Android the host
// calls do nothing, and a failing host call is written to the error log as
// "<operation>, error: <message>" and never reaches the caller.
class NativeMethd {
  public:
    // An analytics event with its "name,value" pairs joined by ";"; dropped while no analytics
    // sink exists.
    static void onEvent(std::string_view key, std::string_view param);
    static void vibrate(int32_t times);
    static void Rate();
    static void showProgress(std::string_view msg);
    static void DisProgress();
    static void showExitGameDialog();
    static void showMobileToast(std::string_view str);

    // Hooks of the host that this build leaves empty.
    static void shareFaceBook() {}
    static void EventLevel(int32_t /*level*/) {}
    static void onPurchase(std::string_view /*items*/, int32_t /*num*/, float /*price*/) {}
    static void onUse(std::string_view /*items*/, int32_t /*num*/) {}
    static void onTdReward(std::string_view /*describ*/, int32_t /*num*/) {}
    static void onMissionBegin(std::string_view /*levelid*/) {}
    static void onMissionSuccess(std::string_view /*level*/) {}
    static void onMissionFaild(std::string_view /*level*/, std::string_view /*type*/) {}
    static void toWeb(std::string_view /*url*/) {}
    static bool isAdsReady(std::string_view /*platom*/) { return false; }
    static void showVideoAsd(std::string_view /*platom*/) {}
    static void moreGame() {}
    static void toGooglePlay(std::string_view /*pkg*/) {}
    static bool isInstallGame(std::string_view /*package*/) { return false; }
};
