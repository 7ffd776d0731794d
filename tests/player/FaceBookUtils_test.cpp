/*
 * Drives the Facebook wrapper against a social double whose start-up, logins and shares finish
 * when the test says so. Creating the object starts the library, and completions come back through
 * mInitCallBack, mLoginCallBack and mShareCallBack. The user id is stored in the settings under
 * m_fbUserId and taken up again if the library still knows the login. Work asked for too early is
 * held: a login until start-up ends, a link share until a login succeeds.
 */
#include "player/FaceBookUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/base/Settings.h"

namespace {

using Calls = std::vector<std::string>;
using engine::SocialLoginResult;
using engine::SocialShareResult;

const std::string kLogin = "login:public_profile,email";

class FaceBookUtilsTest : public servicetest::HostServicesTest {
  protected:
    // The object with the library started, and the login results recorded.
    FaceBookUtils& started() {
        // Instance has to come first, because creating the object asks for the start-up that
        // completeInit then finishes. The recorded calls are cleared last so that a test sees just
        // its own.
        FaceBookUtils& fb = FaceBookUtils::Instance();
        social->completeInit();
        fb.mLoginCallBack = [this](const std::string& text) { loginResults.push_back(text); };
        social->calls.clear();
        return fb;
    }

    size_t count(const std::string& call) const {
        return static_cast<size_t>(std::count(social->calls.begin(), social->calls.end(), call));
    }

    std::vector<std::string> loginResults;
};

TEST_F(FaceBookUtilsTest, CreatingTheObjectStartsTheLibraryOrReportsActivation) {
    FaceBookUtils::Instance();
    EXPECT_EQ(social->calls, Calls{"init"});
    FaceBookUtils::Instance();
    EXPECT_EQ(social->calls, Calls{"init"});

    FaceBookUtils::resetForTests();
    social->calls.clear();
    social->initialized = true;
    FaceBookUtils::Instance();
    EXPECT_EQ(social->calls, Calls{"activateApp"});
}

TEST_F(FaceBookUtilsTest, ALoginAskedForDuringStartUpRunsOnceAfterIt) {
    FaceBookUtils& fb = FaceBookUtils::Instance();
    std::vector<std::pair<bool, bool>> inits;
    fb.mInitCallBack = [&](bool islogin, bool isinit) { inits.emplace_back(islogin, isinit); };
    fb.Login();
    EXPECT_TRUE(fb.initWithLogin);
    EXPECT_EQ(count(kLogin), 0u);

    // Finishes start-ups until none is waiting, so a doubled login would show even if Login had
    // asked for a second start-up.
    while (social->completeInit()) {
    }
    EXPECT_EQ(count(kLogin), 1u);
    EXPECT_FALSE(fb.initWithLogin);
    ASSERT_FALSE(inits.empty());
    EXPECT_EQ(inits.front(), std::make_pair(false, true));
}

TEST_F(FaceBookUtilsTest, LoginResultsReachTheTitleScreenAsText) {
    struct Case {
        const char* name;
        SocialLoginResult result;
        std::string text;
        std::string storedId;
    };
    // The fields are error, cancelled, raw text and user id. A success needs no error, no cancel,
    // a raw text and an id; lacking either of the last two, the screen gets an empty text and
    // nothing is stored. Success and cancel put the raw text after their prefix, as in
    // Success{token}.
    const std::vector<Case> cases = {
        {"success", {"", false, "{token}", "1234"}, "Success{token}", "1234"},
        {"cancelled", {"", true, "{cancel}", ""}, "Cancelled:{cancel}", ""},
        {"failed", {"network down", false, "{raw}", ""}, "", ""},
        {"empty result", {"", false, "", "1234"}, "", ""},
        {"no user id", {"", false, "{token}", ""}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wrapper, settings and double are all put back, since an id stored by the success case
        // would otherwise show up in the later ones.
        FaceBookUtils::resetForTests();
        engine::Settings::resetForTests();
        social->initialized = false;
        social->loggedIn = false;
        loginResults.clear();
        FaceBookUtils& fb = started();
        fb.Login();
        EXPECT_EQ(social->calls, Calls{kLogin});
        ASSERT_TRUE(social->completeLogin(c.result));
        EXPECT_EQ(loginResults, Calls{c.text});
        EXPECT_EQ(engine::Settings::getString("m_fbUserId"), c.storedId);
        EXPECT_EQ(fb.getFBuserId(), c.storedId);
        // The title screen signs in only on a text that holds "Success".
        EXPECT_EQ(c.text.find("Success") != std::string::npos, !c.storedId.empty());
    }
}

TEST_F(FaceBookUtilsTest, TheStoredUserComesBackWhenTheLibraryStillKnowsTheLogin) {
    engine::Settings::setString("m_fbUserId", "1234");
    FaceBookUtils& fb = FaceBookUtils::Instance();
    bool reportedLogin = false;
    fb.mInitCallBack = [&](bool islogin, bool) { reportedLogin = islogin; };
    social->loggedIn = true;
    social->completeInit();
    EXPECT_TRUE(reportedLogin);
    EXPECT_EQ(fb.getFBuserId(), "1234");
    EXPECT_EQ(social->calls.back(), "activateApp");

    FaceBookUtils::resetForTests();
    social->loggedIn = false;
    // Left initialised, the double would make the new object report activation at once, and no
    // start-up would remain for completeInit to finish.
    social->initialized = false;
    FaceBookUtils& fresh = FaceBookUtils::Instance();
    social->completeInit();
    EXPECT_EQ(fresh.getFBuserId(), "");
}

TEST_F(FaceBookUtilsTest, AShareWhileLoggedOutSignsInFirstAndRunsAfterASuccess) {
    FaceBookUtils& fb = started();
    std::vector<std::pair<bool, std::string>> shares;
    fb.mShareCallBack = [&](bool ok, const std::string& text) { shares.emplace_back(ok, text); };

    fb.shareLink("https://example.com/a", "ignored", "desc", "https://example.com/a.png");
    EXPECT_EQ(social->calls, Calls{kLogin});
    EXPECT_TRUE(fb.mShareLinkData.pending);
    social->completeLogin({"", true, "{cancel}", ""});  // cancelled: the share waits
    EXPECT_EQ(count("shareLink:https://example.com/a"), 0u);

    // The held share outlasts the cancelled login and goes out once with this successful one,
    // without a second shareLink call.
    fb.Login();
    social->completeLogin({"", false, "{token}", "1234"});
    EXPECT_EQ(count("shareLink:https://example.com/a"), 1u);
    EXPECT_FALSE(fb.mShareLinkData.pending);

    // A finished share reports the posted text, a cancel the fixed word Cancelled, and an error
    // its own message; the last two come with false.
    social->completeShare({"", false, "{posted}"});
    fb.shareFeed("https://example.com/b", "t", "cap", "d", "");
    social->completeShare({"", true, ""});
    fb.shareFeed("https://example.com/c", "t", "cap", "d", "");
    social->completeShare({"denied", false, ""});
    EXPECT_EQ(shares, (std::vector<std::pair<bool, std::string>>{
                          {true, "{posted}"}, {false, "Cancelled"}, {false, "denied"}}));
}

TEST_F(FaceBookUtilsTest, PageLinksOpenThroughTheNetworkExceptOnIPhone) {
    FaceBookUtils::FollowFaceBook();
    FaceBookUtils::OpenFBGroup();
    native->platformValue = engine::HostPlatform::IPhone;
    FaceBookUtils::FollowFaceBook();
    // Three requests leave two calls: the one made as an iPhone does not touch the social double.
    EXPECT_EQ(social->calls, (Calls{"openPage:" + FaceBookUtils::mPageUrl,
                                    "openGroup:" + FaceBookUtils::mGroupUrl}));
}

TEST_F(FaceBookUtilsTest, ACompletionThatOutlivesTheObjectIsDropped) {
    FaceBookUtils& fb = started();
    fb.Login();
    FaceBookUtils::resetForTests();
    // True means a completion was still waiting and has run, so the empty results below show that
    // it was dropped and not merely absent.
    EXPECT_TRUE(social->completeLogin({"", false, "{token}", "1234"}));
    EXPECT_TRUE(loginResults.empty());
    EXPECT_EQ(engine::Settings::getString("m_fbUserId"), "");
}

}  // namespace
