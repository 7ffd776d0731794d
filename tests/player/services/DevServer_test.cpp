// The local services themselves: what they refuse, and where they keep what they accept.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <thread>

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
        {{"--dir", dir, "--request-timeout", "0"}, 2, "--request-timeout"},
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

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

int connectTo(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

// Everything the server sends until it closes the connection or the time is up.
std::string readToEnd(int fd, std::chrono::milliseconds limit) {
    std::string out;
    const auto deadline = SteadyClock::now() + limit;
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    return out;
}

// One request written by hand, as a browser or a hostile client would send it; the reply.
std::string exchange(int port, const std::string& request, std::chrono::milliseconds limit = 5s) {
    const int fd = connectTo(port);
    if (fd < 0) return "<no connection>";
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string reply = readToEnd(fd, limit);
    close(fd);
    return reply;
}

std::string get(const std::string& target, const std::string& headers) {
    return "GET " + target + " HTTP/1.1\r\n" + headers + "Connection: close\r\n\r\n";
}

const char* kFans = "/zubWeb/servlet/ActivityNumber?Platom=Editor&game=com.quorvo.cardhall";
const char* kAccount = "platom=Editor&accountType=facebook&accountid=42&game=com.quorvo.cardhall";

std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

}  // namespace

TEST_F(DevServerTest, RequestsMustNameThisServerAsTheirHost) {
    const std::string port = std::to_string(server->port());
    struct Case {
        std::string headers;
        bool served;
    };
    const Case cases[] = {
        {"Host: 127.0.0.1:" + port + "\r\n", true},
        {"Host: LOCALHOST:" + port + "\r\n", true},
        // A page whose name was rebound to this machine.
        {"Host: attacker.example:" + port + "\r\n", false},
        {"Host: 127.0.0.1.attacker.example:" + port + "\r\n", false},
        {"Host: 127.0.0.1:" + port + ".attacker.example\r\n", false},
        {"Host: 127.0.0.1:" + std::to_string(server->port() + 1) + "\r\n", false},
        {"Host: 127.0.0.1\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headers);
        const std::string reply = exchange(server->port(), get(kFans, c.headers));
        EXPECT_EQ(reply.rfind(c.served ? "HTTP/1.1 200" : "HTTP/1.1 403", 0), 0u) << reply;
        EXPECT_EQ(reply.find("fansNum=") != std::string::npos, c.served) << reply;
    }
}

TEST_F(DevServerTest, AFailingHandlerAnswersAPlain500) {
    // The backup folder becomes a link to itself: every read of it fails.
    const std::filesystem::path backups = server->dir() / "backups";
    std::filesystem::remove_all(backups);
    std::filesystem::create_symlink(backups, backups);
    const std::string host = "Host: 127.0.0.1:" + std::to_string(server->port()) + "\r\n";
    for (const std::string& request :
         {get(std::string("/zubWeb/servlet/GameBackUpData?") + kAccount, host),
          "POST /zubWeb/servlet/DownLoadUpFile?" + std::string(kAccount) + " HTTP/1.1\r\n" + host +
              "Content-Length: 0\r\nConnection: close\r\n\r\n"}) {
        const std::string reply = exchange(server->port(), request);
        SCOPED_TRACE(reply);
        EXPECT_EQ(reply.rfind("HTTP/1.1 500", 0), 0u);
        EXPECT_TRUE(reply.ends_with("\r\n\r\nerror"));
        EXPECT_EQ(reply.find("EXCEPTION"), std::string::npos);
        EXPECT_EQ(reply.find(server->dir().string()), std::string::npos);
        EXPECT_EQ(reply.find("symbolic links"), std::string::npos);
    }
    // The reason stays in the server's own log.
    EXPECT_NE(readText(server->dir() / "devserver.log").find("failed: "), std::string::npos);
}

TEST_F(DevServerTest, LinksPlantedInTheBackupFolderAreNeverFollowed) {
    const std::filesystem::path backups = server->dir() / "backups";
    const std::filesystem::path victim = server->dir() / "victim";
    std::ofstream(victim) << "secret";
    ASSERT_EQ(upload("facebook", "42", BackupBlob::encode(std::vector<uint8_t>{1}, "v,")), 1);
    std::filesystem::path dat;
    for (const auto& e : std::filesystem::directory_iterator(backups))
        if (e.path().extension() == ".dat") dat = e.path();
    ASSERT_FALSE(dat.empty());

    // Links where the next upload's temporaries would once have gone, and over the backup.
    for (const char* ext : {"", ".info"}) {
        const std::string file = dat.parent_path() / (dat.stem().string() + (*ext ? ext : ".dat"));
        for (int n = 0; n < 8; ++n)
            std::filesystem::create_symlink(
                victim, file + ".tmp" + std::to_string(server->pid()) + "-" + std::to_string(n));
    }
    std::filesystem::remove(dat);
    std::filesystem::create_symlink(victim, dat);
    const auto second = BackupBlob::encode(std::vector<uint8_t>{2, 2}, "v,");
    ASSERT_EQ(upload("facebook", "42", second), 1);
    EXPECT_EQ(readText(victim), "secret");
    EXPECT_FALSE(std::filesystem::is_symlink(dat));
    EXPECT_EQ(readText(dat), std::string(second.begin(), second.end()));

    // A link in the backup's place is an error, never the file it points at.
    std::filesystem::remove(dat);
    std::filesystem::create_symlink(victim, dat);
    const std::string reply = exchange(
        server->port(), "POST /zubWeb/servlet/DownLoadUpFile?" + std::string(kAccount) +
                            " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server->port()) +
                            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_EQ(reply.rfind("HTTP/1.1 500", 0), 0u) << reply;
    EXPECT_EQ(reply.find("secret"), std::string::npos) << reply;
}

TEST_F(DevServerTest, ClientsThatTrickleTheirRequestsCannotStallTheServices) {
    startServer({"--request-timeout", "400"});
    const std::string fans =
        get(kFans, "Host: 127.0.0.1:" + std::to_string(server->port()) + "\r\n");
    // Serving already, so no connection waits to be accepted.
    ASSERT_NE(exchange(server->port(), fans).find("fansNum=0"), std::string::npos);
    // More trickling clients than the server has threads.
    const unsigned slowCount = 2 * std::max(8u, std::thread::hardware_concurrency()) + 4;
    std::vector<int> slow;
    for (unsigned i = 0; i < slowCount; ++i) {
        const int fd = connectTo(server->port());
        ASSERT_GE(fd, 0);
        const std::string start = "GET / HTTP/1.1\r\n";
        send(fd, start.data(), start.size(), MSG_NOSIGNAL);
        slow.push_back(fd);
        // Paced: the server's queue of connections not yet accepted is short.
        std::this_thread::sleep_for(2ms);
    }
    // A header line from each every 100 ms for up to 3 s, while a player's request goes in.
    std::string reply;
    SteadyClock::duration took{};
    std::thread player([&] {
        std::this_thread::sleep_for(100ms);
        const auto started = SteadyClock::now();
        reply =
            exchange(server->port(),
                     get(kFans, "Host: 127.0.0.1:" + std::to_string(server->port()) + "\r\n"), 3s);
        took = SteadyClock::now() - started;
    });
    std::vector<bool> closedByServer(slow.size(), false);
    size_t cut = 0;
    const auto end = SteadyClock::now() + 3s;
    while (SteadyClock::now() < end && cut < slow.size()) {
        for (size_t i = 0; i < slow.size(); ++i) {
            if (closedByServer[i]) continue;
            char buffer[512];
            const ssize_t n = recv(slow[i], buffer, sizeof buffer, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                closedByServer[i] = true;
                ++cut;
                continue;
            }
            const std::string line = "X-Slow: 1\r\n";
            send(slow[i], line.data(), line.size(), MSG_NOSIGNAL);
        }
        std::this_thread::sleep_for(100ms);
    }
    player.join();
    for (int fd : slow) close(fd);
    EXPECT_NE(reply.find("fansNum=0"), std::string::npos) << reply;
    EXPECT_LT(took, 2s);
    EXPECT_EQ(cut, slow.size());
}
