#pragma once

#include <memory>

#include "engine/host/AdService.h"
#include "engine/host/AnalyticsService.h"
#include "engine/host/NativeHost.h"
#include "engine/host/SocialService.h"
#include "engine/host/StoreService.h"

namespace engine {

// The host services the game talks to. Desktop implementations unless others are installed
// (tests install the recording doubles). Main thread only. Ask each time rather than keeping the
// reference, and never replace a service from inside one of its own callbacks.
class Host {
  public:
    static NativeHost& native();
    static AdService& ads();
    static AnalyticsService& analytics();
    static SocialService& social();
    static StoreService& store();

    // null puts a fresh desktop implementation back.
    static void setNative(std::shared_ptr<NativeHost> host);
    static void setAds(std::shared_ptr<AdService> ads);
    static void setAnalytics(std::shared_ptr<AnalyticsService> analytics);
    static void setSocial(std::shared_ptr<SocialService> social);
    static void setStore(std::shared_ptr<StoreService> store);

    static void useDesktop();  // fresh desktop implementations of all five
};

}  // namespace engine
