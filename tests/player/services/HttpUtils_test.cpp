/*
 * Checks how requests are addressed, sent and reported, mostly against the local services and,
 * where a status or size must be dictated, against a scripted server. A request is a routine: a
 * test hands it to run(), which starts it on the owner component and steps the engine until the
 * callback has stored a Reply. State 1 means success and 0 failure, with the body or a reason in
 * msg. The wait ends as soon as a reply is present, so a test that sends a second request must
 * clear the first reply beforehand.
 */
#include "player/services/HttpUtils.h"

#include <optional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/base/Excerpt.h"
#include "engine/scene/Node.h"
#include "player/services/BackupBlob.h"
#include "player/services/ServiceHosts.h"
#include "support/ScriptedServer.h"

using testsupport::stepUntil;

namespace {

// Holds what either kind of callback delivered. The initial state of -1 is neither of the two
// values the tests expect, 0 and 1.
struct Reply {
    int32_t state = -1;
    std::vector<uint8_t> data;
    std::string msg;
};

struct Owner : engine::Component {};

// Adds the pairs in the order written, which the address tests rely on when they compare whole
// strings.
HttpUtils::QueryMap fields(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    HttpUtils::QueryMap map;
    for (const auto& [k, v] : pairs) map.add(k, v);
    return map;
}

std::string text(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(HttpUtilsAddress, FieldsGoIntoTheAddressInOrderAndEncoded) {
    const std::string url = "http://127.0.0.1:1/s";
    // The two builders differ only when there are no fields: getAddress returns the address
    // untouched, while formAddress still appends the question mark.
    EXPECT_EQ(HttpUtils::getAddress(url, {}), url);
    EXPECT_EQ(HttpUtils::formAddress(url, {}), url + "?");
    const auto ordered = fields({{"platom", "android"}, {"game", "x"}});
    EXPECT_EQ(HttpUtils::getAddress(url, ordered), url + "?platom=android&game=x");
    EXPECT_EQ(HttpUtils::formAddress(url, ordered), url + "?platom=android&game=x");
    // Keys are encoded as well as values. In "a&b=c d" the separators become %26 and %3D and the
    // space %20, not a plus sign, while -_.~ and digits pass through unchanged.
    EXPECT_EQ(HttpUtils::getAddress(url, fields({{"code", "a&b=c d"}, {"k y", "-_.~9"}})),
              url + "?code=a%26b%3Dc%20d&k%20y=-_.~9");
}

class HttpUtilsTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Made after the base set-up, which resets the engine world; a node created earlier would
        // not belong to the world being stepped.
        owner = engine::Node::create("owner")->addComponent<Owner>();
    }

    // Runs the routine on the owner and waits for its callback.
    void run(engine::Routine routine) {
        owner->startRoutine(std::move(routine));
        ASSERT_TRUE(stepUntil([this] { return reply.has_value(); }));
    }
    HttpUtils::httpCallBack textInto() {
        // A text callback has no bytes to give, so data stays empty and the body, or the reason
        // for a failure, is found in msg.
        return [this](int32_t s, const std::string& d) { reply = Reply{s, {}, d}; };
    }
    HttpUtils::httpCallBackWithBuffer bytesInto() {
        return [this](int32_t s, const std::vector<uint8_t>& d, const std::string& m) {
            reply = Reply{s, d, m};
        };
    }

    Owner* owner = nullptr;
    std::optional<Reply> reply;
};

TEST_F(HttpUtilsTest, TextGetDeliversTheBody) {
    startServer({"--date", "2026-12-26"});
    run(HttpUtils::GET(ServiceHosts::serverTimeUrl(engine::TimeSpan::fromHours(-5)), textInto()));
    EXPECT_EQ(reply->state, 1);
    // The service counts months from zero: 2026-12-26 is answered as 2026,11,26.
    EXPECT_EQ(reply->msg, "2026,11,26");
}

// A service gone wrong cannot make the game hold megabytes for a one-line answer.
TEST_F(HttpUtilsTest, ATextReplyOverItsBoundIsRefused) {
    testsupport::ScriptedServer service;
    ASSERT_TRUE(service.running());
    // The bound itself is still accepted and one byte more is refused, which pins the limit as
    // inclusive.
    for (const size_t size : {HttpUtils::kMaxTextReplyBytes, HttpUtils::kMaxTextReplyBytes + 1}) {
        SCOPED_TRACE(size);
        service.answer(200, std::string(size, 'Z'));
        reply.reset();
        run(HttpUtils::GET(service.url() + "/FileServerTest/servlet/getServerTime", textInto()));
        const bool fits = size <= HttpUtils::kMaxTextReplyBytes;
        EXPECT_EQ(reply->state, fits ? 1 : 0);
        // For the refused size the message must not have the body's length, so the body was not
        // passed on as the error text. The excerpt keeps a failing check from printing the whole
        // reply.
        EXPECT_EQ(reply->msg.size() == size, fits) << engine::excerpt(reply->msg);
    }
}

TEST_F(HttpUtilsTest, ReservedCharactersArriveAsOneValue) {
    // The option ties the code "a b&c=d?#e" to the answer 5. Unencoded, the & would start a new
    // field and the # would end the query, so the service could not find the code; the answer 5
    // shows it arrived whole.
    startServer({"--gift-code", "a b&c=d?#e=5"});
    run(HttpUtils::GET(server->url() + "/zubWeb/servlet/getCodeReward",
                       fields({{"pf", "android"}, {"pkg", "p"}, {"code", "a b&c=d?#e"}}),
                       textInto()));
    EXPECT_EQ(reply->state, 1);
    EXPECT_EQ(reply->msg, "5");
}

TEST_F(HttpUtilsTest, AnErrorStatusFailsWhateverItsBody) {
    // The service answers a request without its fields with 400 and the body "error".
    run(HttpUtils::GET(server->url() + "/zubWeb/servlet/ActivityNumber", textInto()));
    // The reason names the status and not the body, so the text "error" never reaches the caller
    // as if it were an answer.
    EXPECT_EQ(reply->state, 0);
    EXPECT_EQ(reply->msg, "HTTP 400");

    reply.reset();
    run(HttpUtils::GET(server->url() + "/nowhere", {}, bytesInto()));
    EXPECT_EQ(reply->state, 0);
    EXPECT_TRUE(reply->data.empty());
    EXPECT_EQ(reply->msg, "HTTP 404");
}

TEST_F(HttpUtilsTest, NoServiceListeningIsAFailure) {
    // Copied before the server goes, since the address can't be asked of it afterwards.
    const std::string url = server->url();
    server.reset();  // the port is free again
    run(HttpUtils::GET(url + "/FileServerTest/servlet/getServerTime", textInto()));
    EXPECT_EQ(reply->state, 0);
    EXPECT_FALSE(reply->msg.empty());
}

TEST_F(HttpUtilsTest, UploadThenDownloadGivesTheFileBack) {
    const auto account = fields({{"platom", "Editor"},
                                 {"accountType", "facebook"},
                                 {"accountid", "42"},
                                 {"game", "com.quorvo.cardhall"}});
    const std::string hash = AccountUtils::accountHash("42", "com.quorvo.cardhall");
    // The download identifies the backup by the four account fields alone; the upload takes a copy
    // of them and adds the details that describe the file.
    HttpUtils::QueryMap upload = account;
    upload.add("md5", hash);
    upload.add("playerName", "Ann");
    upload.add("playTime", "10");
    upload.add("appversion", "1.0.0");
    // The bytes 0 and 255 would be lost or changed if the file were handled as text anywhere on
    // the way.
    const std::vector<uint8_t> blob = BackupBlob::encode(std::vector<uint8_t>{0, 1, 2, 255}, "v");

    run(HttpUtils::uploadFile(AccountUtils::UploadUrl(), upload, blob, hash + ".dat", bytesInto()));
    EXPECT_EQ(reply->state, 1);
    EXPECT_EQ(reply->msg, "success");
    EXPECT_EQ(text(reply->data), "success");

    reply.reset();
    run(HttpUtils::DownLoadFile(AccountUtils::DownloadUrl(), account, bytesInto()));
    EXPECT_EQ(reply->state, 1);
    EXPECT_EQ(reply->msg, "success");
    // What comes back is the encoded blob, not the four bytes inside it: the transfer leaves
    // decoding to its caller.
    EXPECT_EQ(reply->data, blob);
}

TEST_F(HttpUtilsTest, DownloadFailures) {
    const auto account = fields({{"platom", "Editor"},
                                 {"accountType", "facebook"},
                                 {"accountid", "nobody"},
                                 {"game", "g"}});
    // No file: 200 with a text and no Content-Length.
    run(HttpUtils::DownLoadFile(AccountUtils::DownloadUrl(), account, bytesInto()));
    // For a download, status 200 alone is not success: without a file the state is 0 and no bytes
    // are handed over, so the text can't be taken for a backup.
    EXPECT_EQ(reply->state, 0);
    EXPECT_TRUE(reply->data.empty());
    EXPECT_EQ(reply->msg, "null");

    // Any other status than 200, with a body and its length.
    reply.reset();
    run(HttpUtils::DownLoadFile(AccountUtils::DownloadUrl(), {}, bytesInto()));
    EXPECT_EQ(reply->state, 0);
    EXPECT_TRUE(reply->data.empty());
    EXPECT_EQ(reply->msg, "HTTP 400");
}

TEST_F(HttpUtilsTest, ARefusedUploadIsAFailure) {
    // Without its fields the service refuses the file.
    run(HttpUtils::uploadFile(AccountUtils::UploadUrl(), {}, {1, 2, 3}, "x.dat", bytesInto()));
    EXPECT_EQ(reply->state, 0);
    EXPECT_TRUE(reply->data.empty());
    EXPECT_EQ(reply->msg, "HTTP 400");
}

// A backup the service did not store would be reported as stored: only a 200 accepts it.
TEST_F(HttpUtilsTest, AnUploadIsAcceptedOnlyWithStatus200) {
    testsupport::ScriptedServer service;
    ASSERT_TRUE(service.running());
    // The refused statuses are all in the 2xx range, so a test for "any success" would let them
    // through. The accepted 200 comes last.
    for (const int status : {201, 202, 204, 206, 299, 200}) {
        SCOPED_TRACE(status);
        // HTTP allows no body with a 204, so that one is answered empty; the others say "success"
        // and are still judged by their status.
        service.answer(status, status == 204 ? "" : "success");
        reply.reset();
        run(HttpUtils::uploadFile(service.url() + "/zubWeb/servlet/UploadFile", {}, {1, 2, 3},
                                  "x.dat", bytesInto()));
        EXPECT_EQ(reply->state, status == 200 ? 1 : 0);
        EXPECT_EQ(reply->msg, status == 200 ? "success" : "HTTP " + std::to_string(status));
    }
}

TEST_F(HttpUtilsTest, NothingCallsBackOnceTheOwnerIsGone) {
    owner->startRoutine(HttpUtils::GET(ServiceHosts::serverTimeUrl({}), textInto()));
    owner->node()->destroy();
    // Waiting until nothing is pending makes sure the request has ended, so silence can't simply
    // mean that it is still on its way.
    ASSERT_TRUE(stepUntil([] { return engine::HttpClient::pending() == 0; }));
    // Twenty steps of 1/64 s give a late callback about 0.31 s of engine time to show itself.
    for (int i = 0; i < 20; ++i) engine::Engine::get().step(1.0 / 64);
    EXPECT_FALSE(reply.has_value());
}

TEST_F(HttpUtilsTest, NothingIsSentBeforeTheRoutineStarts) {
    // Calling GET only builds the routine; the request goes out once an owner runs it. A routine
    // that is made and dropped therefore costs no traffic.
    engine::Routine routine = HttpUtils::GET(ServiceHosts::serverTimeUrl({}), textInto());
    EXPECT_EQ(engine::HttpClient::pending(), 0u);
    run(std::move(routine));
    EXPECT_EQ(reply->state, 1);
}
