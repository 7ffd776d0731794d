/*
 * Maps string keys to handlers and passes each broadcast to the handler of its key. The static
 * methods work on one instance, built on first use. Listeners may change the bus while a message
 * is being delivered, so handlers are shared and a payload counts the deliveries it is in.
 */
#include "core/BroadcastCenter.h"

namespace zub {

std::unique_ptr<BroadcastCenter> BroadcastCenter::s_Instance;

BroadcastCenter::BroadcastCenter() = default;

BroadcastCenter& BroadcastCenter::Instance() {
    // std::make_unique could not reach the private constructor.
    if (!s_Instance) s_Instance.reset(new BroadcastCenter());
    return *s_Instance;
}

bool BroadcastCenter::registerBroadcast(const std::string& key) {
    auto& callbacks = Instance().m_callbacks;
    if (callbacks.count(key) != 0) return false;
    callbacks.emplace(key, std::make_shared<BroadcastHandler>());
    return true;
}

void BroadcastCenter::removeBroadCast(const std::string& key) {
    auto& callbacks = Instance().m_callbacks;
    auto it = callbacks.find(key);
    if (it == callbacks.end()) return;
    // Clearing marks the entries as removed, so a delivery in progress, which holds its own
    // reference to the handler, skips the listeners it has not called yet.
    it->second->clear();
    callbacks.erase(it);
}

void BroadcastCenter::clearAllBroadCasts() {
    auto& callbacks = Instance().m_callbacks;
    for (auto& [key, handler] : callbacks) handler->clear();
    callbacks.clear();
}

bool BroadcastCenter::addListener(const std::string& key, const BroadcastListener& listener) {
    auto& callbacks = Instance().m_callbacks;
    auto it = callbacks.find(key);
    if (it == callbacks.end()) return false;
    it->second->add(listener);
    return true;
}

void BroadcastCenter::removeListener(const std::string& key, const BroadcastListener& listener) {
    auto& callbacks = Instance().m_callbacks;
    auto it = callbacks.find(key);
    if (it != callbacks.end()) it->second->remove(listener);
}

void BroadcastCenter::removeAllListenersByActions(const BroadcastListener& listener) {
    // Each handler gives up one addition, so a listener added twice under a key stays attached
    // once.
    for (auto& [key, handler] : Instance().m_callbacks) handler->remove(listener);
}

bool BroadcastCenter::isRegistered(const std::string& key) {
    return Instance().m_callbacks.count(key) != 0;
}

void BroadcastCenter::BoradCast(const std::string& key, const DataBundlePtr& bundle) {
    auto& callbacks = Instance().m_callbacks;
    auto it = callbacks.find(key);
    if (it == callbacks.end()) return;
    // Keep the handler and the bundle alive even if a listener removes the key or drops the
    // last reference to the bundle.
    std::shared_ptr<BroadcastHandler> handler = it->second;
    if (!bundle) {
        handler->invoke(key, nullptr);
        return;
    }
    DataBundlePtr payload = bundle;
    // A listener may forward the bundle in a broadcast of its own; it is recycled once, when
    // the outermost delivery ends.
    struct Delivery {
        DataBundle& bundle;
        // The count lives in the bundle so that nested broadcasts share it, and the destructor
        // lowers it even if a listener throws.
        explicit Delivery(DataBundle& b) : bundle(b) { ++bundle.m_deliveries; }
        ~Delivery() { --bundle.m_deliveries; }
    };
    {
        Delivery delivery(*payload);
        handler->invoke(key, payload.get());
    }
    // The block above has ended its Delivery by now. When a listener forwards the bundle, the
    // count goes 1, 2, then 1 after the inner broadcast, which leaves it alone, and 0 after the
    // outer one, which recycles it.
    if (payload->m_deliveries == 0) payload->recovery();
}

}  // namespace zub
