#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "player/services/HttpUtils.h"

// The server-date request of the start-up sequence. It runs on a scene object of its own that
// survives scene loads, so leaving the title early does not drop it; a request that fails (the
// web client gives up after its time-out) is sent again after a growing delay, and only the
// last failure reaches Global::timeCallBack. The object goes once the answer is delivered.
class ServerDateRequest : public engine::Component {
  public:
    using Fetch = std::function<engine::Routine(std::string url, HttpUtils::httpCallBack callback)>;

    static constexpr int kRetries = 3;
    static constexpr double kFirstRetrySeconds = 2;  // doubled after every failure

    // How a request is sent: HttpUtils::GET unless a test replaces it.
    static inline Fetch fetch;
    static inline engine::Ref<ServerDateRequest> mInstance;

    // Starts the request for url (once at a time).
    static void start(const std::string& url);

  private:
    engine::Routine run(std::string url);
    // One request whose answer lands in state and reply.
    static engine::Routine send(const std::string& url, int& state, std::string& reply);
};
