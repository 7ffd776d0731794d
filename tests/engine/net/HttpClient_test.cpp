/*
 * Sends real requests to a server in the same process and checks what the client delivers, limits,
 * cancels and drops. A worker does the transfers, replies wait in the main-thread queue, and
 * callbacks run when a frame is stepped, so the tests can stop between these stages. stepUntil
 * runs frames while it waits; waitReal only waits, leaving a finished reply undelivered. An owner
 * that goes away takes its requests with it, which many of the tests check through pending() and
 * activeTransfers(). The timeout test at the end needs no server and is built in either case.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include "engine/base/Settings.h"

// The cpp-httplib package's compile flags define this; without them the library is not linked.
#if defined(CPPHTTPLIB_OPENSSL_SUPPORT)

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/base/MainQueue.h"
#include "engine/base/Settings.h"
#include "engine/net/Url.h"
#include "engine/scene/Engine.h"

using namespace engine;
using namespace std::chrono_literals;
using enginetest::EngineTest;

namespace {

// A component to own requests and to run the routine form of a fetch.
struct Owner : Component {
    // The request is taken by value because the coroutine goes on after the caller's statement has
    // ended. The target of out has to live until the routine finishes or is stopped.
    Routine fetchInto(HttpRequest request, std::optional<HttpResult>* out) {
        co_await HttpClient::fetch(std::move(request), [out](const HttpResult& r) { *out = r; });
    }
};

std::vector<uint8_t> pattern(size_t n) {
    std::vector<uint8_t> v(n);
    // i * 7 alone repeats every 256 bytes; adding i >> 8 makes neighbouring blocks differ, so a
    // lost or swapped block shows up. Byte 1 is 7, while byte 257 is (1799 + 1) & 0xFF = 8.
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7 + (i >> 8)) & 0xFF);
    return v;
}

// What the test server saw of the last upload or form post.
struct Seen {
    std::string method, contentType, body, query;
    // Filled only when the request has a part named "gamedata".
    std::optional<httplib::MultipartFormData> file;
    size_t fileCount = 0;
};

// A real HTTP server on 127.0.0.1 and a free port, in its own thread.
class HttpClientTest : public EngineTest {
  protected:
    httplib::Server server;
    std::thread serverThread;
    int port = 0;
    std::atomic<int> holding{0};  // handlers of "/hold" waiting now
    std::atomic<int> holdCalls{0};
    // Frees the handlers of "/hold" when set; atomic because the test sets it while server threads
    // poll it.
    std::atomic<bool> release{false};
    // Guards seen, which a server thread writes and the test reads.
    std::mutex seenMutex;
    Seen seen;

    void SetUp() override {
        EngineTest::SetUp();
        // A timeout left in the settings by another test would change how the client behaves here.
        Settings::resetForTests();
        // The routes are in place before the server thread starts to read them.
        routes();
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serverThread = std::thread([this] { server.listen_after_bind(); });
        // The server comes up on its own thread, so give it up to five seconds instead of assuming
        // that it already runs.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!server.is_running() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(server.is_running());
    }

    void TearDown() override {
        // The client stops first, while the server is still there. After that, release frees
        // handlers still held, or stopping the server could wait for their 20 s limit.
        HttpClient::shutdown();
        release = true;
        server.stop();
        // SetUp may have failed before the thread was started, and joining such a thread would
        // throw.
        if (serverThread.joinable()) serverThread.join();
        Settings::resetForTests();
        EngineTest::TearDown();
    }

    void routes() {
        server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            // The path chooses the status: "/status/404" answers 404 with the text "body 404".
            res.status = std::stoi(req.matches[1]);
            res.set_content("body " + std::string(req.matches[1]), "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            auto data = pattern(size_t{1} << 20);
            res.set_content(std::string(data.begin(), data.end()), "application/octet-stream");
        });
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply carries no Content-Length; the client has to find the end from the
            // chunks.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                sink.write("no ", 3);
                sink.write("length", 6);
                sink.done();
                return true;
            });
        });
        server.Get("/downgrade", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(url("/status/200"));  // to plain HTTP
        });
        // Never answers while the test runs (bounded, so the server can always stop).
        server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            ++holdCalls;
            ++holding;
            auto deadline = std::chrono::steady_clock::now() + 20s;
            while (!release && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(2ms);
            // Lowered only after the wait, so holding == 1 tells a test that a request has arrived
            // and is still unanswered.
            --holding;
            res.set_content("late", "text/plain");
        });
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            // Runs on a server thread. The lock is released before the client can see the reply,
            // so a test that has its result can take it without waiting long.
            std::lock_guard lock(seenMutex);
            seen.method = req.method;
            seen.contentType = req.get_header_value("Content-Type");
            seen.body = req.body;
            // The parameters are already decoded here, and a missing one gives an empty string: a
            // download that names just the game yields "|bingo".
            seen.query = req.get_param_value("accountid") + "|" + req.get_param_value("game");
            seen.fileCount = req.files.size();
            if (req.has_file("gamedata")) seen.file = req.get_file_value("gamedata");
            res.set_content("stored", "text/plain");
        };
        server.Post("/upload", record);
        server.Post("/download", record);
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    Owner* makeOwner() { return Node::create("owner")->addComponent<Owner>(); }

    // Steps frames until done() holds or the real-time limit passes (the I/O is real).
    bool stepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first step, so one that already holds costs no frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            steps(1);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Waits without stepping, so nothing queued for the main thread is delivered meanwhile. Use it
    // where a test needs to act between the arrival of a reply and its callback.
    static bool waitReal(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
};

}  // namespace

TEST_F(HttpClientTest, StatusCodesReachTheCallbackAsSent) {
    struct Case {
        int status;
        bool ok;
        std::string failure;
    };
    const Case cases[] = {
        {200, true, ""}, {201, true, ""}, {404, false, "HTTP 404"}, {500, false, "HTTP 500"}};
    Owner* owner = makeOwner();
    // Sized in advance so that each callback can write to its own index, in whatever order the
    // replies come.
    std::vector<std::optional<HttpResult>> results(std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        HttpClient::send(owner, HttpRequest::get(url("/status/" + std::to_string(cases[i].status))),
                         [&results, i](const HttpResult& r) { results[i] = r; });
    ASSERT_TRUE(stepUntil([&] {
        for (auto& r : results)
            if (!r) return false;
        return true;
    }));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const HttpResult& r = *results[i];
        std::string body = "body " + std::to_string(cases[i].status);
        EXPECT_EQ(r.status, cases[i].status);
        EXPECT_EQ(r.ok(), cases[i].ok) << cases[i].status;
        // error is for transfers that went wrong. A 404 is a complete answer, so error stays empty
        // and failureText() makes "HTTP 404" from the status.
        EXPECT_EQ(r.error, "") << cases[i].status;
        EXPECT_EQ(r.failureText(), cases[i].failure);
        EXPECT_EQ(r.text(), body);
        EXPECT_EQ(r.contentLength, static_cast<int64_t>(body.size()));
    }
    EXPECT_EQ(HttpClient::pending(), 0u);
}

TEST_F(HttpClientTest, BodyOfOneMegabyteArrivesWhole) {
    std::optional<HttpResult> result;
    HttpClient::send(makeOwner(), HttpRequest::get(url("/big")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->ok()) << result->failureText();
    EXPECT_EQ(result->contentLength, 1 << 20);
    // Compares every byte, not just the length, so blocks that arrive damaged or out of order fail
    // too.
    EXPECT_EQ(result->body, pattern(size_t{1} << 20));
}

TEST_F(HttpClientTest, RedirectToPlainHttpIsNotFollowed) {
    std::optional<HttpResult> result;
    HttpClient::send(makeOwner(), HttpRequest::get(url("/downgrade")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok());
    // These bytes spell "body 200", the answer of the redirect's target, which would show that the
    // client had gone there.
    EXPECT_NE(result->body, std::vector<uint8_t>({'b', 'o', 'd', 'y', ' ', '2', '0', '0'}));
}

TEST_F(HttpClientTest, ReplyWithoutContentLengthReportsMinusOne) {
    std::optional<HttpResult> result;
    HttpClient::send(makeOwner(), HttpRequest::get(url("/chunked")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok());
    // -1 keeps an unknown length apart from a body known to be empty, which would be 0.
    EXPECT_EQ(result->contentLength, -1);
    EXPECT_EQ(result->text(), "no length");
}

TEST_F(HttpClientTest, ReplyOverTheSizeLimitFails) {
    std::optional<HttpResult> result;
    HttpRequest request = HttpRequest::get(url("/big"));
    // The body is 1,048,576 bytes, far over this limit; the request must fail with a message
    // naming the limit instead of giving back a shortened body.
    request.maxBodyBytes = 1000;
    HttpClient::send(makeOwner(), request, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->ok());
    EXPECT_NE(result->error.find("larger than 1000 bytes"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOutFromTheSetting) {
    // Set before the send, since the request itself names no timeout and has to take this one.
    Settings::setInt("httpTimeoutMs", 300);
    std::optional<HttpResult> result;
    auto started = std::chrono::steady_clock::now();
    HttpClient::send(makeOwner(), HttpRequest::get(url("/hold")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }, 5s));
    auto took = std::chrono::steady_clock::now() - started;
    EXPECT_FALSE(result->ok());
    // No reply came at all, so there is no HTTP status and failureText() falls back on the error.
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
    EXPECT_EQ(result->failureText(), result->error);
    // The lower bound leaves 50 ms of slack for timers. The upper one is far below the 20 s the
    // handler may hold, so passing means that the client gave up by itself.
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 3s);
}

TEST_F(HttpClientTest, AReplyArrivingWhileTheOwnersWindowIsClosingIsDropped) {
    Node* window = Node::create("window");
    // The owner hangs on a child of the window, so being asked to go has to count for it through
    // its parent.
    Owner* owner = Node::create("owner", window)->addComponent<Owner>();
    bool called = false;
    HttpClient::send(owner, HttpRequest::get(url("/status/200")),
                     [&](const HttpResult&) { called = true; });
    // The reply waits in the main-thread queue; the window is asked to go before it is read.
    ASSERT_TRUE(waitReal([] { return MainQueue::pending() > 0; }));
    window->destroy();
    steps(1);  // the owner still exists while this frame delivers the reply
    EXPECT_FALSE(called);
    EXPECT_EQ(HttpClient::pending(), 0u);
}

TEST_F(HttpClientTest, DestroyedOwnerNeverHearsBackAndTheTransferStops) {
    Owner* owner = makeOwner();
    bool called = false;
    HttpClient::send(owner, HttpRequest::get(url("/hold")),
                     [&](const HttpResult&) { called = true; });
    // Waits until the server holds the request, so that a running transfer is cancelled and not
    // one still waiting to start.
    ASSERT_TRUE(waitReal([&] { return holding == 1; }));
    ASSERT_EQ(HttpClient::activeTransfers(), 1u);

    owner->node()->destroy();
    steps(2);
    EXPECT_EQ(HttpClient::pending(), 0u);
    // The worker drops the transfer while the server is still holding the request.
    EXPECT_TRUE(waitReal([] { return HttpClient::activeTransfers() == 0; }));
    // The server has not let go yet, so the transfer ended on the client's side.
    EXPECT_EQ(holding, 1);

    release = true;
    ASSERT_TRUE(waitReal([&] { return holding == 0; }));
    // Gives a late answer some frames in which it could wrongly reach the callback.
    steps(3);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, ReplyQueuedForAnOwnerGoneInAResetIsDropped) {
    bool called = false;
    HttpClient::send(makeOwner(), HttpRequest::get(url("/status/200")),
                     [&](const HttpResult&) { called = true; });
    // The reply is on the main-thread queue, not yet delivered.
    ASSERT_TRUE(waitReal([] { return MainQueue::pending() > 0; }));
    // Takes the owner away while its reply is already queued, so the check for a living owner has
    // to happen at delivery and not just on arrival.
    Engine::reset();
    steps(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(HttpClient::pending(), 0u);
}

TEST_F(HttpClientTest, MultipartUploadArrivesAsOneFilePart) {
    // Zero bytes would cut off a C string, and the line break followed by two dashes looks like
    // the start of a multipart boundary. The part must still arrive with all ten bytes.
    std::vector<uint8_t> blob = {0x00, 0xFF, '\r', '\n', '-', '-', 'x', 0x7F, 0x80, 0x00};
    // The space and the ampersand need escaping: a bare & would end the value after "a b" and
    // start another parameter.
    std::string address = url("/upload?" + buildQuery({{"accountid", "a b&c"}, {"game", "bingo"}}));
    std::optional<HttpResult> result;
    HttpClient::send(makeOwner(), HttpRequest::postFile(address, "gamedata", "hash+/=.dat", blob),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->ok()) << result->failureText();
    EXPECT_EQ(result->text(), "stored");

    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seen.method, "POST");
    // rfind with position 0 tests for a prefix; the boundary after it may be anything.
    EXPECT_EQ(seen.contentType.rfind("multipart/form-data; boundary=", 0), 0u) << seen.contentType;
    EXPECT_EQ(seen.query, "a b&c|bingo");
    EXPECT_EQ(seen.fileCount, 1u);
    ASSERT_TRUE(seen.file);
    EXPECT_EQ(seen.file->name, "gamedata");
    // The characters +, / and = in the file name must arrive as they are, with no escaping.
    EXPECT_EQ(seen.file->filename, "hash+/=.dat");
    EXPECT_EQ(seen.file->content, std::string(blob.begin(), blob.end()));
}

TEST_F(HttpClientTest, DownloadPostsAnEmptyFormAndGetsTheBytes) {
    std::optional<HttpResult> result;
    HttpClient::send(makeOwner(), HttpRequest::postEmptyForm(url("/download?game=bingo")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->ok());
    EXPECT_EQ(result->text(), "stored");
    // The length of "stored".
    EXPECT_EQ(result->contentLength, 6);
    std::lock_guard lock(seenMutex);
    EXPECT_EQ(seen.method, "POST");
    // A form without fields still has to go out as a POST, with an empty body and no file part.
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.fileCount, 0u);
}

TEST_F(HttpClientTest, RoutineFormCompletesInsideTheRoutine) {
    Owner* owner = makeOwner();
    std::optional<HttpResult> result;
    owner->startRoutine(owner->fetchInto(HttpRequest::get(url("/status/200")), &result));
    // fetchInto sets the result from inside the routine, so this also shows that the awaited fetch
    // runs its callback.
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result->text(), "body 200");
    EXPECT_EQ(HttpClient::pending(), 0u);
}

TEST_F(HttpClientTest, StoppingTheRoutineCancelsItsRequest) {
    Owner* owner = makeOwner();
    std::optional<HttpResult> result;
    owner->startRoutine(owner->fetchInto(HttpRequest::get(url("/hold")), &result));
    ASSERT_TRUE(waitReal([&] { return holding == 1; }));
    // Destroys just the component, not its node. That ends the routine, and the request it was
    // waiting for has to go with it.
    owner->destroy();
    steps(1);
    EXPECT_EQ(HttpClient::pending(), 0u);
    // The worker lets go of the transfer in its own time, so this is polled, whereas pending() is
    // already zero after the frame.
    EXPECT_TRUE(waitReal([] { return HttpClient::activeTransfers() == 0; }));
    release = true;
    steps(3);
    // result would have been written through a pointer held by the routine, so it staying empty
    // shows that the callback did not run.
    EXPECT_FALSE(result);
}

TEST_F(HttpClientTest, ShutdownJoinsWithARequestInFlightAndTheClientStartsAgain) {
    bool called = false;
    HttpClient::send(makeOwner(), HttpRequest::get(url("/hold")),
                     [&](const HttpResult&) { called = true; });
    ASSERT_TRUE(waitReal([&] { return holding == 1; }));
    // release is still false, so shutdown has to break off the transfer and not wait for the
    // server.
    HttpClient::shutdown();
    EXPECT_EQ(HttpClient::pending(), 0u);
    // Read once without polling: the worker has been joined, so nothing can still be running.
    EXPECT_EQ(HttpClient::activeTransfers(), 0u);

    std::optional<HttpResult> result;
    // No call starts the client again; sending is enough.
    HttpClient::send(makeOwner(), HttpRequest::get(url("/status/200")),
                     [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(stepUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok());
    // Even the frames stepped for the second request must not bring an answer to the one that was
    // cut off.
    EXPECT_FALSE(called);
}

// Waiting on the client puts every reply on the queue, so each lands in the very next frame.
TEST_F(HttpClientTest, AwaitingRepliesLandsEachInTheNextFrame) {
    EXPECT_TRUE(HttpClient::awaitReplies(0ms)) << "nothing sent, nothing to wait for";
    Owner* owner = makeOwner();
    std::vector<int> statuses;
    for (int status : {200, 404, 500})
        HttpClient::send(owner, HttpRequest::get(url("/status/" + std::to_string(status))),
                         [&](const HttpResult& r) { statuses.push_back(r.status); });
    // Blocks without stepping a frame, so the replies can only queue up; the empty list below
    // confirms it.
    ASSERT_TRUE(HttpClient::awaitReplies(10s));
    EXPECT_TRUE(statuses.empty()) << "replies reach callbacks only in a frame";
    // One frame delivers all three replies, so a test need not guess how many steps they take.
    steps(1);
    EXPECT_EQ(statuses.size(), 3u);
    EXPECT_EQ(HttpClient::pending(), 0u);

    // A request dropped with its owner counts as settled; one that hangs runs out the limit.
    Owner* gone = makeOwner();
    HttpClient::send(gone, HttpRequest::get(url("/hold")), [](const HttpResult&) {});
    ASSERT_TRUE(waitReal([&] { return holding == 1; }));
    // The server is holding the request, so the limit runs out and the result is false.
    EXPECT_FALSE(HttpClient::awaitReplies(20ms));
    gone->destroy();
    steps(1);
    // The server has still not answered. This returns true only because the dropped request no
    // longer counts.
    EXPECT_TRUE(HttpClient::awaitReplies(10s));
}

TEST_F(HttpClientTest, DeadOwnerSendsNothing) {
    Owner* owner = makeOwner();
    owner->destroy();
    // 0 stands for no request sent. It is the answer both for an owner already destroyed, even
    // before the next frame, and for none at all.
    EXPECT_EQ(HttpClient::send(owner, HttpRequest::get(url("/status/200")), {}), 0u);
    EXPECT_EQ(HttpClient::send(nullptr, HttpRequest::get(url("/status/200")), {}), 0u);
    EXPECT_EQ(HttpClient::pending(), 0u);
}

#else

TEST(HttpClientServer, NeedsCppHttplib) {
    // Shows up as a skipped test, so a run without the library doesn't look as if the server tests
    // had passed.
    GTEST_SKIP() << "engine_tests is built without cpp-httplib, so the server tests are off";
}

#endif

TEST(HttpClientTimeouts, StayWithinBoundsWhateverTheSettingsSay) {
    // One mix of settings and request, with the timeouts that must result. A requestedTotal of 0
    // leaves the choice to the setting, and any other value takes its place.
    struct Case {
        int connectSetting;  // 0: not set
        int totalSetting;
        int requestedTotal;
        engine::HttpTimeouts sent;
    };
    using engine::HttpClient;
    // Values too large are cut to the maximum, also when the request asks for them, and a setting
    // of 1 is raised to the minimum. A negative setting counts as not set: -5 gives the default,
    // not the minimum.
    const Case cases[] = {
        {0, 0, 0, {HttpClient::kDefaultConnectTimeoutMs, HttpClient::kDefaultTimeoutMs}},
        {2500, 4000, 0, {2500, 4000}},
        {0, 0, 700, {HttpClient::kDefaultConnectTimeoutMs, 700}},
        // A request that would never end, or never start.
        {2'000'000'000,
         2'000'000'000,
         0,
         {HttpClient::kMaxConnectTimeoutMs, HttpClient::kMaxTimeoutMs}},
        {1, 1, 0, {HttpClient::kMinTimeoutMs, HttpClient::kMinTimeoutMs}},
        {0, 0, 2'000'000'000, {HttpClient::kDefaultConnectTimeoutMs, HttpClient::kMaxTimeoutMs}},
        {-5, -5, 0, {HttpClient::kDefaultConnectTimeoutMs, HttpClient::kDefaultTimeoutMs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.connectSetting) + " " + std::to_string(c.totalSetting));
        engine::Settings::resetForTests();
        // Zero skips the call, so the setting is really absent; -5 is not zero and does get
        // stored.
        if (c.connectSetting) engine::Settings::setInt("httpConnectTimeoutMs", c.connectSetting);
        if (c.totalSetting) engine::Settings::setInt("httpTimeoutMs", c.totalSetting);
        // Used only to work out the timeouts; nothing is sent to this address.
        engine::HttpRequest request = engine::HttpRequest::get("http://127.0.0.1:1/");
        request.timeoutMs = c.requestedTotal;
        const engine::HttpTimeouts sent = HttpClient::timeoutsFor(request);
        EXPECT_EQ(sent.connectMs, c.sent.connectMs);
        EXPECT_EQ(sent.totalMs, c.sent.totalMs);
    }
    // The settings are shared by the process, so the last case must not reach later tests.
    engine::Settings::resetForTests();
}
