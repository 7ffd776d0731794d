/*
 * Checks where the services are looked for and which addresses may be used at all. A host comes
 * from the environment variable if that holds an allowed local address, otherwise from the
 * service's own setting, otherwise from the built-in default. A value that is not allowed is
 * passed over, and the next source in that order decides.
 */
#include "player/services/ServiceHosts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Settings.h"

namespace {

class ServiceHostsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The environment and the settings belong to the whole process, so both are cleared before
        // each test and again after it; a leftover value would redirect later tests.
        unsetenv(ServiceHosts::kEnvironment);
        engine::Settings::resetForTests();
    }
    void TearDown() override {
        unsetenv(ServiceHosts::kEnvironment);
        engine::Settings::resetForTests();
    }
};

}  // namespace

TEST_F(ServiceHostsTest, OnlyHttpsOrLoopbackPlainHttpIsAccepted) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://api.example.com", true},
        {"HTTPS://api.example.com:8443/game", true},
        {"http://127.0.0.1:8080", true},
        {"http://127.9.9.9", true},
        {"http://localhost:1", true},
        {"http://[::1]:5000", true},
        {"http://api.example.com", false},
        {"http://10.0.0.2:8080", false},
        {"http://127.0.0.1.example.com", false},
        {"http://user@127.0.0.1", false},
        {"http://127.0.0.1/a?b=c", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"https://api.example.com/a b", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ServiceHosts::isAllowedHost(c.url), c.allowed) << c.url;
}

TEST_F(ServiceHostsTest, HostsComeFromTheSettingsWithAnHttpsDefault) {
    EXPECT_EQ(ServiceHosts::backup(), ServiceHosts::kDefaultHost);
    engine::Settings::setString("backupHost", "https://backup.example.com/");
    engine::Settings::setString("fansHost", "http://fans.example.com");  // not on loopback
    // The trailing slash is dropped, so a path that begins with a slash can be appended without
    // doubling it.
    EXPECT_EQ(ServiceHosts::backup(), "https://backup.example.com");
    // Plain HTTP to another machine is not used even when it is set explicitly; the default takes
    // its place.
    EXPECT_EQ(ServiceHosts::fans(), ServiceHosts::kDefaultHost);
    EXPECT_EQ(ServiceHosts::serverTime(), ServiceHosts::kDefaultHost);
    EXPECT_EQ(ServiceHosts::giftCode(), ServiceHosts::kDefaultHost);
}

TEST_F(ServiceHostsTest, TheEnvironmentPointsEveryServiceAtALocalHost) {
    engine::Settings::setString("backupHost", "https://backup.example.com");
    setenv(ServiceHosts::kEnvironment, "http://127.0.0.1:4567/", 1);
    // The variable wins over the backup setting made above and also serves giftCode, which has no
    // setting here.
    EXPECT_EQ(ServiceHosts::backup(), "http://127.0.0.1:4567");
    EXPECT_EQ(ServiceHosts::giftCode(), "http://127.0.0.1:4567");
    // A remote address there is ignored.
    setenv(ServiceHosts::kEnvironment, "http://203.0.113.5:80", 1);
    // With the variable refused, the setting counts again and not the default.
    EXPECT_EQ(ServiceHosts::backup(), "https://backup.example.com");
}

TEST_F(ServiceHostsTest, ServerTimeAddressCarriesTheOffsetInWholeMilliseconds) {
    // -5.5 hours times 3,600,000 ms is -19,800,000; the sign is kept.
    EXPECT_EQ(ServiceHosts::serverTimeUrl(engine::TimeSpan::fromHours(-5.5)),
              "https://api.example.com/FileServerTest/servlet/getServerTime?offsetMill=-19800000"
              "&retFormet=YMD");
    // The fraction is cut off, not rounded: 1.9 ms is sent as 1.
    EXPECT_EQ(ServiceHosts::serverTimeUrl(engine::TimeSpan::fromMilliseconds(1.9)),
              "https://api.example.com/FileServerTest/servlet/getServerTime?offsetMill=1"
              "&retFormet=YMD");
}
