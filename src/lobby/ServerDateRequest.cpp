/*
 * Asks a server for the date, with up to four attempts. start creates a persistent node and runs
 * the coroutine on it; run waits, sends and repeats until state is 1, then passes the last result
 * to Global::timeCallBack and destroys the node.
 */
#include "lobby/ServerDateRequest.h"

#include <utility>

#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

void ServerDateRequest::start(const std::string& url) {
    if (mInstance) return;
    engine::Node* node = engine::Node::create("ServerDateRequest");
    node->dontDestroyOnLoad();
    auto* request = node->addComponent<ServerDateRequest>();
    mInstance = engine::Ref<ServerDateRequest>(request);
    request->startRoutine(request->run(url));
}

engine::Routine ServerDateRequest::send(const std::string& url, int& state, std::string& reply) {
    // The callback writes to run's locals by reference; they stay valid because run is suspended
    // on this request meanwhile.
    auto done = [&state, &reply](int32_t s, const std::string& text) {
        state = s;
        reply = text;
    };
    return fetch ? fetch(url, done) : HttpUtils::GET(url, done);
}

engine::Routine ServerDateRequest::run(std::string url) {
    double delay = kFirstRetrySeconds;
    int state = 0;
    std::string reply;
    for (int attempt = 0; attempt <= kRetries; ++attempt) {
        if (attempt > 0) {
            engine::Log::info("server date: " + reply + "; asking again in " +
                              std::to_string(static_cast<int>(delay)) + " s");
            // Real time: a paused game still gets its date.
            co_await engine::WaitRealSeconds{delay};
            // The waits are 2, 4 and 8 seconds, before attempts two to four.
            delay *= 2;
        }
        // Cleared for each attempt, so a request that ends without an answer counts as a failure
        // and not as the previous result.
        state = 0;
        reply = "no reply";
        engine::Routine request = send(url, state, reply);
        co_await request;
        if (state == 1) break;
    }
    Global::timeCallBack(state, reply);
    node()->destroy();
}
