/*
 * Checks what the desktop host hands on and what it refuses. The URL rules are tested first on
 * their own and then through openUrl, where a log takes the place of the process starter and shows
 * the exact arguments. The overlay test puts lambdas into the static HostUi hooks and removes them
 * again before the list they write to goes out of scope.
 */
#include "engine/host/DesktopNativeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/HostUi.h"

using namespace engine;

namespace {

// Records what would have been started instead of starting it.
struct SpawnLog {
    // One argument list for each attempt, including those told to fail, because the entry is added
    // before the outcome is decided.
    std::vector<std::vector<std::string>> started;
    bool succeed = true;
    // The returned function points back at this log, so the log must outlive the host. It reads
    // succeed at the time of the call, which lets a test change the outcome after the host is
    // built.
    DesktopNativeHost::Spawner spawner() {
        return [this](const std::vector<std::string>& argv, std::string* error) {
            started.push_back(argv);
            if (!succeed && error) *error = "No such file or directory";
            return succeed;
        };
    }
};

}  // namespace

TEST(OpenableUrl, OnlyWebAndMailAddressesWithoutBlanksPass) {
    // The scheme matches in either case, but a web address also needs both slashes and a host:
    // three slashes in a row leave the host empty. Blanks, line breaks and 0x7F fail wherever they
    // stand. "-h" has no scheme, and a program given it as an argument could read it as an option.
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.com/page?id=1&x=%20", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"", false},
        {"example.com", false},
        {"https:", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:example.com", false},
        {"mailto:", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"-h", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x7F", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(isOpenableUrl(url), ok) << url;
}

TEST(DesktopNativeHost, OpenUrlStartsTheOpenerWithArgvAndRefusesOtherSchemes) {
    SpawnLog log;
    DesktopNativeHost host(log.spawner());
    // The semicolon and question mark must arrive unchanged within a single argument.
    EXPECT_TRUE(host.openUrl("https://example.com/fans?a=1;b=2"));
    EXPECT_FALSE(host.openUrl("file:///etc/passwd"));
    EXPECT_FALSE(host.openUrl("https://example.com/$(reboot) x"));
    // A single entry shows that the two refused addresses did not reach the spawner.
    ASSERT_EQ(log.started.size(), 1u);
    EXPECT_EQ(log.started[0],
              (std::vector<std::string>{"xdg-open", "https://example.com/fans?a=1;b=2"}));

    log.succeed = false;
    // This address passes the filter, as the second log entry shows, so the false result comes
    // from the failed start.
    EXPECT_FALSE(host.openUrl("mailto:help@example.com"));
    EXPECT_EQ(log.started.size(), 2u);
}

TEST(DesktopNativeHost, SpawnReportsAMissingProgram) {
    std::string error;
    EXPECT_FALSE(DesktopNativeHost::spawnDetached({"no-such-program-for-the-test"}, &error));
    EXPECT_FALSE(error.empty());
    // An empty list has no program name to start and must be refused too. The error text still
    // holds the first failure, so it is not checked again.
    EXPECT_FALSE(DesktopNativeHost::spawnDetached({}, &error));
}

TEST(DesktopNativeHost, OverlaysGoToTheInstalledUiHooks) {
    HostUi::clear();
    std::vector<std::string> shown;
    HostUi::toast = [&](std::string_view t) { shown.push_back("toast " + std::string(t)); };
    HostUi::showProgress = [&](std::string_view m) {
        shown.push_back("progress " + std::string(m));
    };
    HostUi::dismissProgress = [&] { shown.push_back("dismiss"); };
    HostUi::quitDialog = [&] { shown.push_back("quit?"); };
    DesktopNativeHost host;
    host.toast("Saved");
    host.showProgress("Connecting...");
    host.dismissProgress();
    host.showQuitDialog();
    host.vibrate(2);  // only logs
    // Adds nothing to the list compared below.
    host.rate();
    EXPECT_EQ(shown, (std::vector<std::string>{"toast Saved", "progress Connecting...", "dismiss",
                                               "quit?"}));
    HostUi::clear();
    host.toast("no UI: logged only");  // must not throw
}

TEST(DesktopNativeHost, IdentifiesAsTheDesktopBuild) {
    DesktopNativeHost host;
    EXPECT_TRUE(host.isDesktop());
    EXPECT_FALSE(host.isAndroid());
    EXPECT_FALSE(host.isIPhone());
    EXPECT_EQ(host.appVersion(), "1.0.0");
    EXPECT_EQ(host.packageId(), "com.quorvo.cardhall");
}

TEST(DesktopNativeHost, CallsByClassNameFailWithAMessage) {
    DesktopNativeHost host;
    try {
        host.call("com.quorvo.cardhall.zubActivity", "sContext", "Rate", {});
        FAIL() << "the desktop has no Android classes";
    } catch (const HostCallError& e) {
        // The message has to name the method that was asked for, so that a failed call can be
        // traced from the log text alone.
        EXPECT_NE(std::string(e.what()).find("Rate"), std::string::npos) << e.what();
    }
}
