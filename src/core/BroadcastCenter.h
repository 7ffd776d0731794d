#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/BroadcastHandler.h"
#include "core/BroadcastListener.h"
#include "core/DataBundle.h"

namespace zub {

// The process-wide publish/subscribe bus. A key must be registered before listeners attach; a
// broadcast calls every listener of its key synchronously and then returns the payload to the
// pool. Main thread only.
class BroadcastCenter {
  public:
    static BroadcastCenter& Instance();

    // False, changing nothing, when the key is registered already.
    static bool registerBroadcast(const std::string& key);
    static void removeBroadCast(const std::string& key);
    static void clearAllBroadCasts();

    // False, adding nothing, when the key is not registered.
    static bool addListener(const std::string& key, const BroadcastListener& listener);
    static void removeListener(const std::string& key, const BroadcastListener& listener);
    static void removeAllListenersByActions(const BroadcastListener& listener);

    // Delivers the message to the key's listeners; a message for an unregistered key is dropped
    // (and its bundle is not recycled). A given bundle goes back to the pool afterwards.
    static void BoradCast(const std::string& key, const DataBundlePtr& bundle = nullptr);

    static bool isRegistered(const std::string& key);

  private:
    BroadcastCenter();

    static std::unique_ptr<BroadcastCenter> s_Instance;
    std::unordered_map<std::string, std::shared_ptr<BroadcastHandler>> m_callbacks;
};

}  // namespace zub
