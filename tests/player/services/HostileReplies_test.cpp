// Replies from a hostile or broken server reach the log only as short, escaped excerpts.

#include <httplib.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ServicesFixture.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "player/services/HttpUtils.h"
#include "player/services/ServiceHosts.h"
#include "support/LogCapture.h"

using testsupport::stepUntil;

namespace {

// An empty component is all these tests need: it sits on a node and lends startRoutine, which runs
// the request.
struct Owner : engine::Component {};

// Clears the screen, forges a log line and goes on for a megabyte.
std::string hostileBody() {
    // The control bytes stand at the front because an excerpt keeps only the start of a reply; at
    // the end they would be cut off and the escaping never tried. After them come 2^20 = 1,048,576
    // x's.
    return "\x1b[2J\x1b]0;owned\x07\n[error] forged line\r\n" + std::string(size_t{1} << 20, 'x');
}

}  // namespace

class HostileRepliesTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        PlayerData::setSaveEnabled(true);
        AccountUtils::init();
        // Every service answers the same, without a length, so a download is no file either.
        hostile_.set_pre_routing_handler([](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string body = hostileBody();
                sink.write(body.data(), body.size());
                sink.done();
                return true;
            });
            return httplib::Server::HandlerResponse::Handled;
        });
        const int port = hostile_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // Binding happens on the test's own thread, so the port is known before any host is
        // pointed at it. Only the accept loop, which blocks until stop(), needs a thread of its
        // own.
        thread_ = std::thread([this] { hostile_.listen_after_bind(); });
        pointHostsAt("http://127.0.0.1:" + std::to_string(port));
        // Capturing starts last, so nothing logged during the set-up is counted or measured below.
        log_.emplace();
    }

    void TearDown() override {
        log_.reset();
        engine::HttpClient::shutdown();
        hostile_.stop();
        // A std::thread destroyed while joinable ends the process, so it is joined here, after
        // stop() has ended its loop. The check covers a set-up that gave up before the thread was
        // started.
        if (thread_.joinable()) thread_.join();
        ServicesFixture::TearDown();
    }

    httplib::Server hostile_;
    std::thread thread_;
    std::optional<testsupport::LogCapture> log_;  // from the end of the set-up on
};

TEST_F(HostileRepliesTest, ReachTheLogAsShortEscapedExcerpts) {
    signIn("42");
    bool dated = false;
    auto* owner = engine::Node::create("root")->addComponent<Owner>();
    owner->startRoutine(HttpUtils::GET(ServiceHosts::serverTimeUrl(engine::Clock::utcOffset()),
                                       [&dated](int32_t state, const std::string& data) {
                                           Global::timeCallBack(state, data);
                                           dated = true;
                                       }));
    ASSERT_TRUE(stepUntil([&] { return dated; }));

    // The optional tells "not called yet" from "called with false": the wait ends on any value,
    // and the value is checked afterwards.
    std::optional<bool> connected;
    AccountUtils::mGetRecordInfoCallback = [&](bool c, std::optional<RecordInfo>) {
        connected = c;
    };
    AccountUtils::Insatnce->getRecordFromServer();
    ASSERT_TRUE(stepUntil([&] { return connected.has_value(); }));
    EXPECT_FALSE(*connected);

    std::optional<bool> restored;
    AccountUtils::mDownLoadRecordCallback = [&](bool ok) { restored = ok; };
    AccountUtils::downLoadRecord();
    ASSERT_TRUE(stepUntil([&] { return restored.has_value(); }));
    EXPECT_FALSE(*restored);

    const std::vector<std::string> lines = log_->lines();
    size_t excerpts = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line.substr(0, 300));
        EXPECT_LT(line.size(), 600u);
        // The cast matters where char is signed: a byte such as 0xC3 would otherwise compare as
        // negative and fail. Anything below a space fails, tabs and line breaks included.
        for (const char c : line) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << int(c);
        // The doubled backslashes look for the escaped spelling, in which the escape byte has
        // become the four characters \x1b. The closing xxx shows that the excerpt reaches past the
        // control bytes into the filler.
        if (line.find("\\x1b[2J\\x1b]0;owned\\x07\\n[error] forged line\\r\\nxxx") != line.npos)
            ++excerpts;
    }
    // The date, the query and each download attempt's two lines.
    EXPECT_GE(excerpts, 4u);
}
