#include "lobby/Conver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/LogoView.h"
#include "player/AttributionTokens.h"
#include "support/DevServer.h"

namespace {

using lobbytest::LobbyTest;

// The title scene as the game loads it, with the lobby "Mission" standing by as an empty scene.
// The web services point at nothing unless a test starts the local ones.
class ConverTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Keeps a value inherited from the shell that starts the tests from having a say in which
        // services are used.
        unsetenv("BINGO_SERVICES");
        registerScenes();
        // These are static, so a callback or retry count left by an earlier test would otherwise
        // still be there when the title opens.
        AccountUtils::mGetRecordInfoCallback = nullptr;
        AccountUtils::mDownLoadRecordCallback = nullptr;
        AccountUtils::mRetryCount = 0;
        Global::m_isFromConver = false;
    }

    void TearDown() override {
        // The client stops before the server is destroyed, so no request is still running against
        // a server that is going away.
        engine::HttpClient::shutdown();
        LobbyTest::TearDown();
        server.reset();
    }

    // Logo and Conver come from their data. The lobby needs only a name and one node, since
    // inLobby() looks at nothing but the current scene's name.
    static void registerScenes() {
        engine::Templates::registerDataScene("Logo", "Scenes/Logo");
        engine::Templates::registerDataScene("Conver", "Scenes/Conver");
        engine::SceneManager::registerScene("Mission", [] { engine::Node::create("Lobby"); });
    }

    // One local server plays all four services. Tests call this before openTitle(), so the
    // addresses are set by the time the title asks for anything.
    void startServer() {
        server = std::make_unique<testsupport::DevServer>();
        ASSERT_TRUE(server->running()) << server->error();
        for (const char* key : {"serverTimeHost", "backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, server->url());
    }

    // Gives null when the title node is missing. A second call loads the scene anew, like a later
    // visit in the same run, and the Conver pointer from the first call must not be used after it.
    Conver* openTitle() {
        engine::SceneManager::loadScene("Conver");
        steps(2);
        engine::Node* title = engine::Node::findInScene("Canvas/title");
        return title ? title->getComponent<Conver>() : nullptr;
    }

    // Writes the account straight into the player data without any network traffic; empty strings
    // sign the player out.
    static void signInAs(const std::string& id, const std::string& name) {
        PlayerData::mAccountType = "facebook";
        PlayerData::mAccountId = id;
        PlayerData::mAccountName = name;
    }

    static engine::Node* at(const char* path) { return engine::Node::findInScene(path); }
    static engine::Button* button(const char* path) {
        engine::Node* n = at(path);
        return n ? n->getComponent<engine::Button>() : nullptr;
    }
    static bool inLobby() { return engine::SceneManager::currentScene() == "Mission"; }

    // Needs a title whose notice is still open. It only covers the click; the 2.5 seconds are the
    // caller's business.
    void accept(Conver* title) {
        ASSERT_TRUE(title->mNotice.alive());
        title->mNotice->mAcceptButton->click();
        steps(2);  // it goes at the end of the frame; the title sees it in the next
    }

    // True only if both buttons can be pressed, so a false result means at least one is off. The
    // Apple button is left out because it exists only on iPhones.
    bool accountButtonsOn() const {
        for (const char* name : {"Canvas/panel_account/btn_fb", "Canvas/panel_account/btn_guest"})
            if (!button(name)->interactable) return false;
        return true;
    }

    // Compares names only, whatever the kind of record; the tests for the login record and the
    // token go through the records themselves to check the kind too.
    size_t eventCount(const std::string& name) const {
        const auto names = analytics->eventNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    // Signs in through the social network up to the profile; the record check follows.
    void signInThroughTheNetwork(const std::string& userId, const std::string& firstName) {
        button("Canvas/panel_account/btn_fb")->click();
        EXPECT_FALSE(accountButtonsOn()) << "nothing else while the sign-in runs";
        // Initialisation happens once; if it is already done, there is no such reply left to
        // complete.
        if (!social->initialized) {
            ASSERT_TRUE(social->completeInit());
        }
        engine::SocialLoginResult ok;
        ok.rawResult = "{\"granted\":true}";
        ok.userId = userId;
        ASSERT_TRUE(social->completeLogin(ok));
        engine::SocialProfile profile;
        profile.id = userId;
        profile.firstName = firstName;
        ASSERT_TRUE(social->completeProfile(profile));
    }

    std::unique_ptr<testsupport::DevServer> server;
};

}  // namespace

TEST_F(ConverTest, TheLogoWaitsTwoSecondsThenOpensTheTitle) {
    engine::SceneManager::loadScene("Logo");
    steps(1);
    // The two runs bracket the two seconds: still the logo after 1.9, the title after 2.1.
    run(1.9);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Logo");
    run(0.2);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Conver");
    EXPECT_TRUE(Global::m_initRes) << "the title's scene root ran the start-up sequence";
}

TEST_F(ConverTest, NothingLeadsOnBeforeTheNoticeIsAcceptedAndTwoAndAHalfSecondsPassed) {
    Conver* title = openTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(Global::m_isFromConver);
    EXPECT_TRUE(title->mNotice.alive());
    // Both ways on are tried, the tap on the title and keyStart(). Five seconds are twice the
    // wait, so only the missing acceptance can hold the title back.
    button("Canvas/title")->click();
    title->keyStart();
    run(5);
    EXPECT_FALSE(inLobby());
    EXPECT_FALSE(at("Canvas/panel_account"));
    EXPECT_FALSE(at("Canvas/tap"));

    accept(title);
    EXPECT_FALSE(title->mNotice.alive());
    EXPECT_TRUE(at("Canvas/panel_account")) << "the choice follows the notice at once";

    // Accepting early still waits for the 2.5 s.
    Conver* again = openTitle();
    accept(again);
    // The wait is counted from the opening of the title. 2.3 seconds and the few frames before
    // them stay under 2.5, and another 0.3 goes past it.
    run(2.3);
    EXPECT_FALSE(at("Canvas/panel_account"));
    run(0.3);
    EXPECT_TRUE(at("Canvas/panel_account"));
}

// A player file that cannot be read is kept aside; the player hears of it on the title, once,
// before choosing how to go on.
TEST_F(ConverTest, ADamagedSaveIsToldAboutOnTheTitle) {
    // The broken file has to exist before the title opens, since the start-up sequence that runs
    // with the title is what reads it.
    const std::string file = engine::Files::persistentDataPath() + "/playerDatagamedata.assets";
    {
        std::ofstream out(file, std::ios::binary);
        out << "not a save";
    }
    Conver* title = openTitle();
    ASSERT_NE(title, nullptr);
    accept(title);
    run(2.6);
    engine::Node* box = at("MsgDialog(Clone)");
    ASSERT_NE(box, nullptr);
    const std::string said =
        box->find("Canvas/buyMessage/bg/bg_2/Text")->getComponent<engine::Text>()->text;
    EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
    EXPECT_NE(said.find("kept"), std::string::npos) << said;
    // The suffix is a day and a time down to the second, so this check depends on the test clock
    // starting at a fixed moment.
    EXPECT_TRUE(engine::Files::exists(file + ".damaged-20260311-100000")) << "kept aside";
    // The notice is accepted and 2.6 seconds have passed, so the message box is the only thing
    // still holding the choice back.
    EXPECT_FALSE(at("Canvas/panel_account")) << "the choice waits for the message";

    box->find("Canvas/buyMessage/bg/btnExit")->getComponent<engine::Button>()->click();
    run(1.0);
    EXPECT_TRUE(at("Canvas/panel_account"));

    // Told once a run: the title of a later visit says nothing more.
    Conver* again = openTitle();
    accept(again);
    run(2.6);
    EXPECT_FALSE(at("MsgDialog(Clone)"));
    EXPECT_TRUE(at("Canvas/panel_account"));
}

TEST_F(ConverTest, AFirstRunOffersTheAccountPanelAndTheGuestGoesOn) {
    Conver* title = openTitle();
    accept(title);
    // Just past the 2.5 second wait; the other tests use the same figure to reach the choice.
    run(2.6);
    EXPECT_EQ(title->stage(), Conver::Stage::AccountPanel);
    EXPECT_FALSE(at("Canvas/tap"));
    EXPECT_TRUE(at("Canvas/panel_account/btn_fb"));
    EXPECT_TRUE(at("Canvas/panel_account/btn_guest"));
    EXPECT_FALSE(at("Canvas/panel_account/btn_apple")) << "Apple sign-in only on iPhones";

    button("Canvas/panel_account/btn_guest")->click();
    // The second click comes in the same frame, before the lobby has loaded, and must not count
    // the guest or the login again.
    button("Canvas/panel_account/btn_guest")->click();
    steps(1);
    EXPECT_TRUE(inLobby());
    EXPECT_EQ(eventCount("tap_guest"), 1u);
    size_t logins = 0;
    // The comparison adds 1 for a matching record and 0 for others.
    for (const auto& r : analytics->records)
        logins += r.kind == "attribution" && r.name == "af_login";
    EXPECT_EQ(logins, 1u);
}

TEST_F(ConverTest, OnAnIphoneTheAppleSignInIsOffered) {
    // Set before the title opens, so that the panel is built for this platform.
    native->platformValue = engine::HostPlatform::IPhone;
    Conver* title = openTitle();
    accept(title);
    run(2.6);
    ASSERT_TRUE(at("Canvas/panel_account/btn_apple"));
    button("Canvas/panel_account/btn_apple")->click();
    EXPECT_EQ(eventCount("tap_loginApple"), 1u);
    EXPECT_FALSE(inLobby());
}

TEST_F(ConverTest, AReturningPlayerTapsOnceToGoOn) {
    Conver* title = openTitle();
    // The account is filled in after the scene has loaded and still leads to the tap prompt, so
    // the title looks at it when the wait ends, not when it opens.
    signInAs("u-ann", "Ann");
    accept(title);
    run(2.6);
    EXPECT_EQ(title->stage(), Conver::Stage::Tap);
    EXPECT_TRUE(at("Canvas/tap"));
    EXPECT_FALSE(at("Canvas/panel_account"));

    button("Canvas/title")->click();
    // A second tap before the next frame; neither the event nor the token may be sent twice.
    button("Canvas/title")->click();
    EXPECT_EQ(eventCount("tap_continue"), 1u);
    size_t tokens = 0;
    for (const auto& r : analytics->records)
        tokens += r.kind == "token" && r.name == AttributionTokens::titleTap;
    EXPECT_EQ(tokens, 1u);
    steps(1);
    EXPECT_TRUE(inLobby());
}

// One way for a sign-in to go wrong. A cancellation carries no error text, and a failure has a
// text but is not marked as cancelled, so both signals get tested apart.
struct FailedSignIn {
    const char* what;
    bool cancelled;
    std::string error;
};

// Takes the whole title fixture and adds the outcome, read through GetParam().
class ConverSignInFailureTest : public ConverTest,
                                public ::testing::WithParamInterface<FailedSignIn> {};

TEST_P(ConverSignInFailureTest, AFailedOrCancelledSignInLeavesThePanelUsable) {
    Conver* title = openTitle();
    accept(title);
    run(2.6);
    button("Canvas/panel_account/btn_fb")->click();
    // The stage changes with the click itself, before the network has even initialised, so the
    // buttons are locked from the first moment.
    EXPECT_EQ(title->stage(), Conver::Stage::SigningIn);
    EXPECT_FALSE(accountButtonsOn());
    ASSERT_TRUE(social->completeInit());
    engine::SocialLoginResult result;
    result.cancelled = GetParam().cancelled;
    result.error = GetParam().error;
    result.rawResult = "{}";
    ASSERT_TRUE(social->completeLogin(result));
    steps(1);
    EXPECT_EQ(title->stage(), Conver::Stage::AccountPanel) << GetParam().what;
    EXPECT_TRUE(accountButtonsOn());
    EXPECT_FALSE(inLobby());
    EXPECT_FALSE(FaceBookUtils::Instance().mLoginCallBack) << "the handler removed itself";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ConverSignInFailureTest,
                         ::testing::Values(FailedSignIn{"cancelled", true, ""},
                                           FailedSignIn{"failed", false, "network down"}));

TEST_F(ConverTest, AProfileWithoutAFirstNameKeepsThePanel) {
    native->platformValue = engine::HostPlatform::Android;  // the host shows the progress
    Conver* title = openTitle();
    accept(title);
    run(2.6);
    button("Canvas/panel_account/btn_fb")->click();
    ASSERT_TRUE(social->completeInit());
    engine::SocialLoginResult ok;
    ok.rawResult = "{}";
    ok.userId = "u-1";
    ASSERT_TRUE(social->completeLogin(ok));
    steps(1);
    // Looks for a piece of text in all native calls recorded so far, so it tells that a call was
    // made, not when.
    auto called = [this](const std::string& what) {
        return std::any_of(native->calls.begin(), native->calls.end(),
                           [&](const std::string& c) { return c.find(what) != std::string::npos; });
    };
    EXPECT_TRUE(called("showProgress(\"Connecting...\")"));
    // The login succeeded and gave an id, but the profile comes without a first name. The account
    // fields must stay empty then, or the next visit would treat the player as signed in.
    engine::SocialProfile noName;
    noName.id = "u-1";
    ASSERT_TRUE(social->completeProfile(noName));
    steps(1);
    EXPECT_TRUE(called("dissMissProgress"));
    EXPECT_EQ(title->stage(), Conver::Stage::AccountPanel);
    EXPECT_TRUE(accountButtonsOn());
    EXPECT_TRUE(PlayerData::mAccountId.empty());
}

TEST_F(ConverTest, ASignInWithoutABackupGoesOnWithTheLocalProgress) {
    startServer();
    Conver* title = openTitle();
    accept(title);
    run(2.6);
    signInThroughTheNetwork("u-new", "Bea");
    EXPECT_EQ(PlayerData::mAccountId, "u-new");
    EXPECT_EQ(PlayerData::mAccountName, "Bea");
    EXPECT_EQ(PlayerData::mAccountType, "facebook");
    // The reply comes over real HTTP and takes an unknown number of frames, so the test steps
    // until the lobby is there instead of running a fixed time.
    ASSERT_TRUE(testsupport::stepUntil([] { return inLobby(); }));
    EXPECT_TRUE(Global::needBackUpRecord) << "the server holds no backup yet";
    EXPECT_FALSE(AccountUtils::mGetRecordInfoCallback);
}

TEST_F(ConverTest, ASignInWithABackupRestoresItBeforeTheLobby) {
    startServer();
    Conver* title = openTitle();
    // The account's progress from another device, on the server.
    signInAs("u-cloud", "Cal");
    PlayerData::setMoney(98765);
    PlayerData::saveToFile();
    // The account must be signed in and its money set before the upload, since this is the
    // progress the server is to hold for u-cloud.
    AccountUtils::upLoadRecord();
    // The upload has to finish before the account and the money are changed below, or the server
    // might not hold the backup yet.
    ASSERT_TRUE(testsupport::stepUntil([] { return engine::HttpClient::pending() == 0; }));
    signInAs("", "");
    // A local amount unlike the uploaded one: ending with 98765 proves that the backup replaced
    // it.
    PlayerData::setMoney(5);
    PlayerData::saveToFile();

    accept(title);
    run(2.6);
    ASSERT_EQ(title->stage(), Conver::Stage::AccountPanel);
    signInThroughTheNetwork("u-cloud", "Cal");
    ASSERT_TRUE(testsupport::stepUntil([] { return inLobby(); }));
    EXPECT_EQ(PlayerData::Money(), 98765);
    EXPECT_FALSE(AccountUtils::mDownLoadRecordCallback);
}

TEST_F(ConverTest, RepliesAfterTheTitleHasGoneFindNothingToRun) {
    Conver* title = openTitle();
    accept(title);
    run(2.6);
    button("Canvas/panel_account/btn_fb")->click();
    // The network has not replied yet, so both callbacks are registered and waiting when the scene
    // changes.
    EXPECT_TRUE(AccountUtils::mGetRecordInfoCallback);
    EXPECT_TRUE(FaceBookUtils::Instance().mLoginCallBack);
    // The title goes (the profile window's account deletion could load another scene).
    engine::SceneManager::loadScene("Mission");
    steps(1);
    // A callback still set here would let a late reply run into a title that no longer exists.
    EXPECT_FALSE(AccountUtils::mGetRecordInfoCallback);
    EXPECT_FALSE(AccountUtils::mDownLoadRecordCallback);
    EXPECT_FALSE(FaceBookUtils::Instance().mLoginCallBack);
}
