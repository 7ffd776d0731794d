#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/base/Ascii.h"
#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Settings.h"
#include "engine/net/CurlCallback.h"
#include "engine/scene/Engine.h"

namespace engine {

HttpRequest HttpRequest::get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postEmptyForm(std::string url) {
    HttpRequest r;
    r.method = Method::PostEmptyForm;
    r.url = std::move(url);
    return r;
}

HttpRequest HttpRequest::postFile(std::string url, std::string fieldName, std::string fileName,
                                  std::vector<uint8_t> bytes) {
    HttpRequest r;
    r.method = Method::PostMultipart;
    r.url = std::move(url);
    r.part = {std::move(fieldName), std::move(fileName), std::move(bytes)};
    return r;
}

std::string HttpResult::failureText() const {
    if (!error.empty()) return error;
    if (ok()) return {};
    return "HTTP " + std::to_string(status);
}

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

int64_t parseContentLength(std::string_view value) {
    value = trim(value);
    int64_t n = -1;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 0)
        return -1;
    return n;
}

// One request while the worker runs it. Only the worker thread touches it after creation.
struct Transfer {
    HttpRequestId id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* headers = nullptr;
    size_t maxBodyBytes = 0;
    bool tooLarge = false;
    std::string callbackFailure;  // why a callback gave up on the reply
    HttpResult result;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);  // before the form it may still point at
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
};

size_t takeBody(Transfer& t, const char* data, size_t len) {
    if (len > t.maxBodyBytes - std::min(t.maxBodyBytes, t.result.body.size())) {
        t.tooLarge = true;
        return 0;  // aborts the transfer
    }
    t.result.body.insert(t.result.body.end(), data, data + len);
    return len;
}

size_t takeHeader(Transfer& t, std::string_view line) {
    if (line.starts_with("HTTP/")) {
        t.result.contentLength = -1;  // a new reply starts (after a redirect or "100 Continue")
    } else if (size_t colon = line.find(':'); colon != std::string_view::npos) {
        if (equalsIgnoreCase(trim(line.substr(0, colon)), "Content-Length"))
            t.result.contentLength = parseContentLength(line.substr(colon + 1));
    }
    return line.size();
}

size_t onBody(char* data, size_t size, size_t count, void* user) noexcept {
    auto* t = static_cast<Transfer*>(user);
    return guardedCurlCallback(t->callbackFailure,
                               [&] { return takeBody(*t, data, size * count); });
}

size_t onHeader(char* data, size_t size, size_t count, void* user) noexcept {
    auto* t = static_cast<Transfer*>(user);
    return guardedCurlCallback(
        t->callbackFailure, [&] { return takeHeader(*t, std::string_view(data, size * count)); });
}

void deliver(HttpRequestId id, HttpResult& result);

// The worker thread with its curl multi handle. Commands reach it through a locked queue and a
// wake-up of curl_multi_poll; completions leave it through the MainQueue.
class Worker {
  public:
    Worker() : multi_(curl_multi_init()) {
        if (!multi_) throw std::runtime_error("curl_multi_init failed");
        thread_ = std::thread([this] { run(); });
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    void add(std::unique_ptr<Transfer> t) {
        {
            std::lock_guard lock(mutex_);
            adds_.push_back(std::move(t));
            ++outstanding_;
        }
        curl_multi_wakeup(multi_);
    }

    void cancel(HttpRequestId id) {
        {
            std::lock_guard lock(mutex_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    size_t active() const { return active_.load(); }

    bool awaitSettled(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        return settled_.wait_for(lock, limit, [this] { return outstanding_ == 0; });
    }

  private:
    void run() {
        std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> running;
        for (;;) {
            std::vector<std::unique_ptr<Transfer>> adds;
            std::vector<HttpRequestId> cancels;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                adds.swap(adds_);
                cancels.swap(cancels_);
            }
            for (auto& t : adds) {
                if (curl_multi_add_handle(multi_, t->easy) == CURLM_OK) {
                    HttpRequestId id = t->id;
                    running.emplace(id, std::move(t));
                } else {
                    t->result.error = "the request could not be started";
                    post(*t);
                    settle();
                }
            }
            for (HttpRequestId id : cancels) {
                auto it = running.find(id);
                if (it == running.end()) continue;
                curl_multi_remove_handle(multi_, it->second->easy);
                running.erase(it);
                settle();
            }
            int stillRunning = 0;
            curl_multi_perform(multi_, &stillRunning);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                Transfer* t = nullptr;
                curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
                finish(*t, msg->data.result);
                curl_multi_remove_handle(multi_, t->easy);
                running.erase(t->id);
                settle();
            }
            active_ = running.size();
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        for (auto& [id, t] : running) curl_multi_remove_handle(multi_, t->easy);
        running.clear();
        active_ = 0;
        std::lock_guard lock(mutex_);
        outstanding_ = 0;
        settled_.notify_all();
    }

    // One transfer is done with: its reply, if any, is on the main queue already.
    void settle() {
        std::lock_guard lock(mutex_);
        if (outstanding_ > 0) --outstanding_;
        settled_.notify_all();
    }

    void finish(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        t.result.status = static_cast<int>(status);
        if (code != CURLE_OK) {
            if (t.tooLarge)
                t.result.error = "reply larger than " + std::to_string(t.maxBodyBytes) + " bytes";
            else if (!t.callbackFailure.empty())
                t.result.error = "the reply could not be read: " + t.callbackFailure;
            else
                t.result.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        }
        post(t);
    }

    static void post(Transfer& t) {
        MainQueue::post(
            [id = t.id, result = std::move(t.result)]() mutable { deliver(id, result); });
    }

    CURLM* multi_;
    std::thread thread_;
    std::mutex mutex_;
    bool stop_ = false;
    std::vector<std::unique_ptr<Transfer>> adds_;
    std::vector<HttpRequestId> cancels_;
    size_t outstanding_ = 0;  // added and not yet answered or dropped
    std::condition_variable settled_;
    std::atomic<size_t> active_{0};
};

void dropRequestsOfDeadOwners();

// Drops the requests of destroyed owners once a frame, so their transfers stop early.
class OwnerSweep : public FrameSystem {
  public:
    void onFrame(float) override { dropRequestsOfDeadOwners(); }
    void onReset() override { dropRequestsOfDeadOwners(); }
};

struct Pending {
    Ref<Component> owner;
    bool owned = false;
    std::function<void(HttpResult&)> callback;
};

struct ClientState {
    ClientState() {
        // Both must outlive this object: the worker posts to the queue until it is joined.
        MainQueue::pending();
        Engine::get();
        curl_global_init(CURL_GLOBAL_DEFAULT);
    }
    ~ClientState() {
        Engine::get().removeSystem(&sweep);
        pending.clear();
        worker.reset();
        curl_global_cleanup();
    }
    std::unique_ptr<Worker> worker;
    std::unordered_map<HttpRequestId, Pending> pending;
    HttpRequestId nextId = 1;
    OwnerSweep sweep;
    bool sweepAdded = false;
};

ClientState& state() {
    static ClientState s;
    return s;
}

bool ownerGone(const Pending& p) {
    if (!p.owned) return false;
    // A window that is closing gets no more replies, even in the frame it still exists.
    Component* c = p.owner.get();
    return !c || c->destroyPending();
}

void deliver(HttpRequestId id, HttpResult& result) {
    ClientState& s = state();
    auto it = s.pending.find(id);
    if (it == s.pending.end()) return;  // cancelled meanwhile
    Pending p = std::move(it->second);
    s.pending.erase(it);
    if (ownerGone(p) || !p.callback) return;
    p.callback(result);
}

void dropRequestsOfDeadOwners() {
    ClientState& s = state();
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (ownerGone(it->second)) {
            if (s.worker) s.worker->cancel(it->first);
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
}

int timeoutFromSettings(int requested, const char* key, int fallback, int max) {
    int v = requested > 0 ? requested : Settings::getInt(key, fallback);
    if (v <= 0) v = fallback;
    return std::clamp(v, HttpClient::kMinTimeoutMs, max);
}

std::unique_ptr<Transfer> makeTransfer(HttpRequestId id, const HttpRequest& request) {
    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->maxBodyBytes = request.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy) throw std::runtime_error("curl_easy_init failed");
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not downgrade to plain HTTP: the only plain-HTTP services are on loopback.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    // Loopback services are reached directly, whatever proxy the environment names.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    const HttpTimeouts timeouts = HttpClient::timeoutsFor(request);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connectMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.totalMs));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &onHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());

    switch (request.method) {
        case HttpRequest::Method::Get:
            break;
        case HttpRequest::Method::PostEmptyForm:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, "");
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, 0L);
            break;
        case HttpRequest::Method::PostMultipart: {
            t->mime = curl_mime_init(e);
            curl_mimepart* part = curl_mime_addpart(t->mime);
            const HttpFilePart& p = request.part;
            curl_mime_name(part, p.fieldName.c_str());
            curl_mime_filename(part, p.fileName.c_str());
            curl_mime_data(part, reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
            curl_easy_setopt(e, CURLOPT_MIMEPOST, t->mime);
            // No "Expect: 100-continue" round trip before the body.
            t->headers = curl_slist_append(nullptr, "Expect:");
            curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
            break;
        }
    }
    return t;
}

}  // namespace

HttpTimeouts HttpClient::timeoutsFor(const HttpRequest& request) {
    return {
        timeoutFromSettings(request.connectTimeoutMs, "httpConnectTimeoutMs",
                            kDefaultConnectTimeoutMs, kMaxConnectTimeoutMs),
        timeoutFromSettings(request.timeoutMs, "httpTimeoutMs", kDefaultTimeoutMs, kMaxTimeoutMs)};
}

HttpRequestId HttpClient::send(Ref<Component> owner, HttpRequest request, HttpCallback callback) {
    Component* c = owner.get();
    if (!c || c->destroyRequested()) {
        Log::debug("HTTP request without a live owner not sent: " + request.url);
        return 0;
    }
    return start(std::move(owner), true, std::move(request),
                 [cb = std::move(callback)](HttpResult& r) {
                     if (cb) cb(r);
                 });
}

HttpRequestId HttpClient::start(Ref<Component> owner, bool owned, HttpRequest request,
                                std::function<void(HttpResult&)> sink) {
    ClientState& s = state();
    if (!s.sweepAdded) {
        Engine::get().addSystem(Phase::Input, &s.sweep);
        s.sweepAdded = true;
    }
    if (!s.worker) s.worker = std::make_unique<Worker>();
    HttpRequestId id = s.nextId++;
    auto transfer = makeTransfer(id, request);
    s.pending[id] = {std::move(owner), owned, std::move(sink)};
    s.worker->add(std::move(transfer));
    return id;
}

namespace {
// Cancels the request when the routine's frame goes before the reply came.
struct CancelOnStop {
    HttpRequestId id = 0;
    CancelOnStop() = default;
    CancelOnStop(const CancelOnStop&) = delete;
    CancelOnStop& operator=(const CancelOnStop&) = delete;
    ~CancelOnStop() {
        if (id) HttpClient::cancel(id);
    }
};
}  // namespace

Routine HttpClient::fetch(HttpRequest request, HttpCallback callback) {
    auto reply = std::make_shared<std::optional<HttpResult>>();
    CancelOnStop guard;
    guard.id = start(nullptr, false, std::move(request),
                     [reply](HttpResult& r) { *reply = std::move(r); });
    // A named awaitable with a plain capture: GCC 12 mishandles non-trivial temporaries in
    // co_await expressions.
    const std::optional<HttpResult>* arrived = reply.get();
    WaitUntil replied{[arrived] { return arrived->has_value(); }};
    co_await replied;
    guard.id = 0;
    if (callback) callback(**reply);
}

void HttpClient::cancel(HttpRequestId id) {
    ClientState& s = state();
    if (s.pending.erase(id) && s.worker) s.worker->cancel(id);
}

size_t HttpClient::pending() {
    return state().pending.size();
}

bool HttpClient::awaitReplies(std::chrono::milliseconds limit) {
    ClientState& s = state();
    return !s.worker || s.worker->awaitSettled(limit);
}

size_t HttpClient::activeTransfers() {
    ClientState& s = state();
    return s.worker ? s.worker->active() : 0;
}

void HttpClient::shutdown() {
    ClientState& s = state();
    s.pending.clear();
    s.worker.reset();
}

}  // namespace engine
