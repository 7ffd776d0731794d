/*
 * Keeps one slot per host service in a single static object and hands out references to what the
 * slots hold. A getter fills an empty slot with the desktop implementation on first use, and a
 * setter replaces the slot's content. Resetting a slot is therefore enough to get a fresh desktop
 * service at the next request.
 */
#include "engine/host/Host.h"

#include "engine/base/MainQueue.h"
#include "engine/host/DesktopAds.h"
#include "engine/host/DesktopAnalytics.h"
#include "engine/host/DesktopNativeHost.h"
#include "engine/host/DesktopSocial.h"
#include "engine/host/DesktopStore.h"
#include "engine/scene/Engine.h"

namespace engine {

namespace {

struct Services {
    Services() {
        // Built first, so they are still there when the services go at exit.
        Engine::get();
        MainQueue::pending();
    }
    std::shared_ptr<NativeHost> native;
    std::shared_ptr<AdService> ads;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<SocialService> social;
    std::shared_ptr<StoreService> store;
};

Services& services() {
    static Services s;
    return s;
}

template <class Desktop, class Interface>
Interface& current(std::shared_ptr<Interface>& slot) {
    // The slot keeps ownership and the caller gets a plain reference, which can dangle once the
    // slot is set or reset.
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
}

}  // namespace

NativeHost& Host::native() {
    return current<DesktopNativeHost>(services().native);
}
AdService& Host::ads() {
    return current<DesktopAds>(services().ads);
}
AnalyticsService& Host::analytics() {
    return current<DesktopAnalytics>(services().analytics);
}
SocialService& Host::social() {
    // Built with the default configuration, so after setSocial(nullptr) the next call returns a
    // service that is not initialized and not logged in.
    return current<DesktopSocial>(services().social);
}
StoreService& Host::store() {
    return current<DesktopStore>(services().store);
}

void Host::setNative(std::shared_ptr<NativeHost> host) {
    services().native = std::move(host);
}
void Host::setAds(std::shared_ptr<AdService> ads) {
    services().ads = std::move(ads);
}
void Host::setAnalytics(std::shared_ptr<AnalyticsService> analytics) {
    services().analytics = std::move(analytics);
}
void Host::setSocial(std::shared_ptr<SocialService> social) {
    services().social = std::move(social);
}
void Host::setStore(std::shared_ptr<StoreService> store) {
    services().store = std::move(store);
}

// Only empties the slots; each desktop service is built when its getter is next called.
void Host::useDesktop() {
    Services& s = services();
    s.native.reset();
    s.ads.reset();
    s.analytics.reset();
    s.social.reset();
    s.store.reset();
}

}  // namespace engine
