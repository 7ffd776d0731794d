#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

// One binary part of a multipart form.
struct HttpFilePart {
    std::string fieldName;
    std::string fileName;
    std::vector<uint8_t> bytes;
};

struct HttpRequest {
    enum class Method {
        Get,
        PostEmptyForm,  // a form without fields: how files are downloaded
        PostMultipart,  // a form with the one binary part below
    };
    Method method = Method::Get;
    std::string url;  // complete, query included (see buildQuery)
    HttpFilePart part;
    // 0: the setting "httpConnectTimeoutMs" / "httpTimeoutMs", else 10 s / 30 s. Whatever the
    // source, a time-out is kept within HttpClient's bounds.
    int connectTimeoutMs = 0;
    int timeoutMs = 0;
    // A longer reply is cut off and reported as a failure.
    size_t maxBodyBytes = size_t{64} << 20;

    static HttpRequest get(std::string url);
    static HttpRequest postEmptyForm(std::string url);
    static HttpRequest postFile(std::string url, std::string fieldName, std::string fileName,
                                std::vector<uint8_t> bytes);
};

struct HttpResult {
    int status = 0;     // the reply's HTTP status; 0 when no reply came
    std::string error;  // the transport's error text (time-out, refused, ...); "" if none
    int64_t contentLength =
        -1;  // the "Content-Length" reply header; -1 when absent or not a number
    std::vector<uint8_t> body;

    // A reply with a 2xx status and no transport error.
    bool ok() const { return error.empty() && status >= 200 && status <= 299; }
    std::string text() const { return std::string(body.begin(), body.end()); }
    // "" when ok(); else the transport's error, or "HTTP <status>" for an error status.
    std::string failureText() const;
};

using HttpCallback = std::function<void(const HttpResult&)>;
using HttpRequestId = uint64_t;

// The time-outs a request is sent with.
struct HttpTimeouts {
    int connectMs = 0;
    int totalMs = 0;
};

// libcurl on one worker thread; completions come back through the MainQueue, so callbacks run on
// the main thread at the start of a frame. All functions are main-thread only.
class HttpClient {
  public:
    static constexpr int kDefaultConnectTimeoutMs = 10'000;
    static constexpr int kDefaultTimeoutMs = 30'000;
    // A time-out outside these bounds is taken as the nearest bound: a setting can neither make
    // every request fail at once nor make one wait for ever.
    static constexpr int kMinTimeoutMs = 100;
    static constexpr int kMaxConnectTimeoutMs = 60'000;
    static constexpr int kMaxTimeoutMs = 300'000;

    static HttpTimeouts timeoutsFor(const HttpRequest& request);

    // Sends at once. The callback runs exactly once, unless the request is cancelled first: by
    // cancel(), by shutdown(), or by the owner being destroyed (then the transfer is dropped too).
    // A dead or missing owner sends nothing and returns 0.
    static HttpRequestId send(Ref<Component> owner, HttpRequest request, HttpCallback callback);

    // The same as a routine for the caller to start on its own component: nothing is sent before
    // the routine starts, and stopping it (its component destroyed) cancels the request. The
    // callback runs inside the routine.
    static Routine fetch(HttpRequest request, HttpCallback callback);

    static void cancel(HttpRequestId id);

    // Requests whose completion has not been delivered yet.
    static size_t pending();
    // Blocks until every request sent so far has its reply on the main queue (it is delivered
    // at the start of the next frame) or was dropped; false when limit passed first. Tests step
    // frames with it so that a reply lands in a known frame however long the wire took.
    static bool awaitReplies(std::chrono::milliseconds limit);
    // Transfers the worker is running now (tests: a cancelled request leaves the worker too).
    static size_t activeTransfers();

    // Cancels everything and joins the worker thread; the next send starts a new one.
    static void shutdown();

  private:
    static HttpRequestId start(Ref<Component> owner, bool owned, HttpRequest request,
                               std::function<void(HttpResult&)> sink);
};

}  // namespace engine
