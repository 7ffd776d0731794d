// The local services themselves: what they refuse, and where they keep what they accept.

#include <optional>
#include <regex>

#include "ServicesFixture.h"
#include "engine/scene/Node.h"
#include "player/services/BackupBlob.h"
#include "player/services/HttpUtils.h"
#include "support/DirectNetwork.h"

using testsupport::DevServer;
using testsupport::stepUntil;

TEST(DevServerCommandLine, RefusesWhatItShouldNotServe) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / "bingo-devserver-cli").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"--help"}, 0, "listening on http://HOST:PORT"},
        {{"--host", "0.0.0.0", "--dir", dir}, 2, "only loopback"},
        {{"--host", "192.168.1.2", "--port", "0", "--dir", dir}, 2, "only loopback"},
        // No switch opens the plain-HTTP services to the network (a TEST-NET address, which
        // no machine here can bind, so nothing ever listens beyond loopback).
        {{"--host", "192.0.2.1", "--allow-remote", "--dir", dir}, 2, "unknown option"},
        {{"--port", "0"}, 2, "--dir FOLDER is required"},
        {{"--dir", dir, "--date", "2026-02-30"}, 2, "--date"},
        {{"--dir", dir, "--fans", "-3"}, 2, "--fans"},
        {{"--dir", dir, "--gift-code", "=5"}, 2, "CODE=REPLY"},
        {{"--dir", dir, "--bogus"}, 2, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string output;
        EXPECT_EQ(DevServer::runToEnd(c.args, &output), c.status) << c.args[0];
        EXPECT_NE(output.find(c.says), std::string::npos) << output;
    }
    std::filesystem::remove_all(dir);
}

class DevServerTest : public ServicesFixture {
  protected:
    struct Owner : engine::Component {};

    // Uploads blob for the account through the real client; the reply's state.
    int32_t upload(const std::string& type, const std::string& id, std::vector<uint8_t> blob,
                   std::optional<std::string> md5 = std::nullopt) {
        HttpUtils::QueryMap fields;
        fields.add("platom", "Editor");
        fields.add("accountType", type);
        fields.add("accountid", id);
        fields.add("game", "com.quorvo.cardhall");
        const std::string hash = AccountUtils::accountHash(id, "com.quorvo.cardhall");
        fields.add("md5", md5.value_or(hash));
        fields.add("playerName", "Ann");
        fields.add("playTime", "5");
        fields.add("appversion", "1.0.0");
        std::optional<int32_t> state;
        owner()->startRoutine(HttpUtils::uploadFile(
            AccountUtils::UploadUrl(), fields, std::move(blob), md5.value_or(hash) + ".dat",
            [&state](int32_t s, const std::vector<uint8_t>&, const std::string&) { state = s; }));
        EXPECT_TRUE(stepUntil([&] { return state.has_value(); }));
        return state.value_or(-1);
    }

    Owner* owner() {
        if (!owner_) owner_ = engine::Node::create("owner")->addComponent<Owner>();
        return owner_;
    }

    Owner* owner_ = nullptr;
};

TEST_F(DevServerTest, AccountTextsNeverBecomePaths) {
    const auto blob = BackupBlob::encode(std::vector<uint8_t>{1}, "version,");
    EXPECT_EQ(upload("../..", "../../../escape", blob), 1);
    EXPECT_EQ(upload("facebook", "/etc/passwd", blob), 1);
    EXPECT_EQ(upload("facebook", "a\\b:c*?", blob), 1);

    const std::regex hashed("[0-9a-f]{64}\\.(dat|info)");
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(server->dir())) {
        const std::string name = e.path().filename().string();
        if (e.path().parent_path() == server->dir()) {
            EXPECT_TRUE(name == "backups" || name == "devserver.log") << name;
        } else {
            EXPECT_TRUE(std::regex_match(name, hashed)) << e.path();
            ++files;
        }
    }
    EXPECT_EQ(files, 6);
}

TEST_F(DevServerTest, UploadsMustFitTheirAccountSizeAndLayout) {
    startServer({"--max-upload", "100"});
    EXPECT_EQ(upload("facebook", "1", BackupBlob::encode(std::vector<uint8_t>(200, 7), "v")), 0);
    EXPECT_EQ(upload("facebook", "1", BackupBlob::encode(std::vector<uint8_t>{1}, "v"), "abc"), 0);
    EXPECT_EQ(upload("facebook", "1", {9, 0, 0, 0, 0, 0, 0, 0, 1}), 0);
    EXPECT_EQ(upload("facebook", "1", BackupBlob::encode(std::vector<uint8_t>(50, 7), "v")), 1);
}

TEST_F(DevServerTest, RequestsGoStraightToTheLocalServicesWhateverProxyTheShellNames) {
    // A proxy where nothing listens, as a developer's shell may name one; the variables go
    // again at the end, whatever happens.
    struct Restore {
        ~Restore() { testsupport::dropProxyEnvironment(); }
    } restore;
    for (const char* name : {"http_proxy", "all_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
    testsupport::dropProxyEnvironment();

    HttpUtils::QueryMap fields;
    fields.add("Platom", "Editor");
    fields.add("game", "com.quorvo.cardhall");
    std::optional<int32_t> state;
    owner()->startRoutine(HttpUtils::GET(server->url() + "/zubWeb/servlet/ActivityNumber", fields,
                                         [&state](int32_t s, const std::string&) { state = s; }));
    ASSERT_TRUE(stepUntil([&] { return state.has_value(); }));
    EXPECT_EQ(*state, 1);
}
