/*
 * Passes game events to the analytics service and turns uncaught errors into "ErrorMessage"
 * events. The first instance to wake becomes m_Instance; its start opens the service and puts an
 * error hook in front of the existing one, and its onDestroy takes that hook out again. A
 * duplicate never sets live_, which turns its start and onDestroy into no-ops.
 */
#include "player/AnalyticsEventSink.h"

#include <algorithm>

#include "core/GameLoader.h"
#include "core/Hooks.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/SDKSendEventManager.h"

// For example "a,1,2;;b;a,9" gives a = "1" and b = "": the text after the second comma, the empty
// piece and the repeated a are dropped.
engine::TextPairs AnalyticsEventSink::parseParams(std::string_view param) {
    engine::TextPairs pairs;
    while (true) {
        const size_t end = param.find(';');
        const std::string_view piece = param.substr(0, end);
        if (!piece.empty()) {
            const size_t comma = piece.find(',');
            const std::string_view name = piece.substr(0, comma);
            std::string_view value;
            if (comma != std::string_view::npos) {
                value = piece.substr(comma + 1);
                value = value.substr(0, value.find(','));
            }
            const bool known = std::any_of(pairs.begin(), pairs.end(),
                                           [&](const auto& p) { return p.first == name; });
            if (!known) pairs.emplace_back(std::string(name), std::string(value));
        }
        // Must come before the next line: npos + 1 wraps to 0, so nothing would be removed and the
        // loop would read the last piece for ever.
        if (end == std::string_view::npos) break;
        param.remove_prefix(end + 1);
    }
    return pairs;
}

void AnalyticsEventSink::OnEvent(std::string_view key, std::string_view param) {
    engine::Host::analytics().event(key, 0, parseParams(param));
}

// A second sink removes itself and leaves m_Instance pointing at the first.
void AnalyticsEventSink::awake() {
    if (m_Instance && m_Instance.get() != this) {
        destroy();
        return;
    }
    m_Instance = engine::Ref<AnalyticsEventSink>(this);
    live_ = true;
}

void AnalyticsEventSink::start() {
    if (!live_) return;
    engine::Host::analytics().init(mAppId, mChannel);
    // Chained, so that whoever listened before still hears of the error.
    previousErrorHook_ = engine::Engine::get().onUncaughtError;
    // Captures the earlier hook by value and calls a static method, so the hook does not depend on
    // this object's lifetime.
    engine::Engine::get().onUncaughtError = [previous =
                                                 previousErrorHook_](const std::string& what) {
        if (previous) previous(what);
        reportError(what);
    };
    listening_ = true;
}

void AnalyticsEventSink::onDestroy() {
    if (!live_) return;
    // Without a completed start, previousErrorHook_ is still empty, and restoring it would wipe a
    // hook that someone else had set.
    if (listening_) engine::Engine::get().onUncaughtError = previousErrorHook_;
    engine::Host::analytics().pauseSession();
    engine::Log::debug("onDestroy");
    if (m_Instance.get() == this) m_Instance = {};
}

void AnalyticsEventSink::reportError(const std::string& what) {
    // Commas would split the text into parameter pairs.
    std::string trace = what;
    std::erase(trace, ',');
    try {
        NativeMethd::onEvent("ErrorMessage", "msg," + trace);
    } catch (...) {
        // Reporting must never raise a second error from inside the error path.
    }
}

void AnalyticsEventSink::createSdkObject() {
    engine::Node* sdk = engine::Node::create("sdk");
    // Keeps the object, and the sink with it, through scene changes.
    sdk->dontDestroyOnLoad();
    sdk->addComponent<AnalyticsEventSink>();
}
