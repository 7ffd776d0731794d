/*
 * Drives the scene root through start-up, its work in each frame, pausing and quitting, and reads
 * the outcome from recording doubles, the save file and static state. The first root of a run does
 * the start-up: tables, date request, player file, events, attribution, then the social library.
 * Global::m_initRes keeps later roots from repeating it. Much of the state is static, so a test
 * can destroy one root and make another to see what survives a change of scene. Hooks, platform
 * and screen size have to be set before the root is made, because it reads them on creation or in
 * its first frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/GameLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/MainQueue.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyTestSupport.h"
#include "lobby/LogoView.h"
#include "player/IOSBrige.h"
#include "support/LogCapture.h"

namespace {

using lobbytest::LobbyTest;

class MianCameraTest : public LobbyTest {
  protected:
    // Starts a run: one scene root and its first frame.
    MianCamera* startRun() {
        MianCamera* root = makeRoot();
        steps(1);
        return root;
    }

    // Used with dropSave: a test deletes the file, does something, and finds the file again only
    // if that wrote a save.
    bool saveExists() const { return engine::Files::exists(savePath()); }
    void dropSave() const { std::filesystem::remove(savePath()); }

    // Gives null when no confirmation is open or the button is missing. Callers make sure the
    // dialog is open before they click the result.
    engine::Button* quitButton(MianCamera* root, const char* name) {
        engine::Node* canvas = root->quitConfirm();
        engine::Node* b = canvas ? canvas->find(std::string("quitpanel/bg/") + name) : nullptr;
        return b ? b->getComponent<engine::Button>() : nullptr;
    }
};

}  // namespace

TEST_F(MianCameraTest, TheStartUpStepsRunInTheirOrderOnce) {
    // A save with 777 coins, to see when the player file is read.
    ASSERT_TRUE(zub::Common::GameLoader::initData());
    PlayerData::loadFromFile();
    // Adds the difference to whatever a new player starts with, so the balance is exactly 777.
    PlayerData::addMoney(777 - PlayerData::Money(), true);
    ASSERT_TRUE(engine::Files::exists(savePath()));
    // Clears the state in memory but leaves the file, as if the process had ended. It also clears
    // the game's hooks, so the ones below must be set after it.
    resetRun();

    std::vector<std::string> order;
    ServerDateRequest::fetch = [&](std::string url, HttpUtils::httpCallBack done) {
        order.push_back("date");
        // These checks run inside the callbacks, where the state is that of the very moment the
        // step is reached; after start-up it would be too late to tell.
        EXPECT_FALSE(GameData::mLevelData.empty()) << "the tables load before the date request";
        EXPECT_NE(PlayerData::Money(), 777) << "the date request goes before the save is read";
        dateRequests.push_back(url);
        // The request is answered with a failure, and the steps after it still have to run.
        return answer(0, "refused", std::move(done));
    };
    StartupHooks::initActiveEvents = [&] {
        order.push_back("events");
        EXPECT_EQ(PlayerData::Money(), 777) << "events choose from the loaded player";
        EXPECT_TRUE(AccountUtils::Insatnce.alive()) << "the backup component comes first";
    };
    StartupHooks::setUpAttribution = [&](std::string_view devKey, std::string_view appId) {
        order.push_back("attribution");
        EXPECT_EQ(devKey.size(), 22u);
        EXPECT_EQ(appId.size(), 10u);
        EXPECT_TRUE(std::find(social->calls.begin(), social->calls.end(), "init") ==
                    social->calls.end())
            << "the social library starts last";
    };
    native->version = "3.1.4";

    startRun();

    EXPECT_TRUE(Global::m_initRes);
    EXPECT_EQ(Global::m_gameVesion, "3.1.4");
    EXPECT_EQ(engine::Engine::get().targetFrameRate(), 60);
    // An exact comparison, so a step that ran twice would fail here as well as one out of order.
    EXPECT_EQ(order, (std::vector<std::string>{"date", "events", "attribution"}));
    ASSERT_EQ(dateRequests.size(), 1u);
    EXPECT_NE(dateRequests[0].find("/FileServerTest/servlet/getServerTime?offsetMill="),
              std::string::npos);
    const std::vector<std::string> adsSetUp = {"meta:is_deviceid_optout=true",
                                               "meta:is_child_directed=true",
                                               "clearServerParameters", "manualLoad:1"};
    // Makes sure that there are five calls before the range of four and the index 4 are used. The
    // settings must come in this order and before "init:".
    ASSERT_GE(ads->calls.size(), adsSetUp.size() + 1);
    EXPECT_EQ(std::vector<std::string>(ads->calls.begin(), ads->calls.begin() + 4), adsSetUp);
    EXPECT_EQ(ads->calls[4].rfind("init:", 0), 0u) << ads->calls[4];
    EXPECT_NE(std::find(social->calls.begin(), social->calls.end(), "init"), social->calls.end());

    // The next scene's root runs nothing again.
    const size_t adsCalls = ads->calls.size();
    // The count of ad calls is taken first because a repeated start-up would add to it; the order
    // list must likewise stay at three.
    makeRoot("Second Camera");
    steps(1);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(ads->calls.size(), adsCalls);
}

TEST_F(MianCameraTest, AFailedTableLoadStopsAndNeverOverwritesTheSave) {
    // The process id in the name keeps test processes running side by side from sharing the
    // folder.
    const auto empty =
        std::filesystem::temp_directory_path() / ("bingo-lobby-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty / "xmlData");
    Global::mWritePath = engine::Files::persistentDataPath() + "/playerData";
    // Eight bytes that are no real save. If any code writes the file, the comparison at the end
    // shows it.
    const std::vector<uint8_t> existing = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(engine::Files::writeAtomic(savePath(), std::span<const uint8_t>(existing)));
    // The folder has an xmlData directory with nothing in it, so loading fails at a table and the
    // error names "level".
    engine::Resources::setDataDir(empty);
    bool eventsRan = false;
    StartupHooks::initActiveEvents = [&] { eventsRan = true; };

    EXPECT_FALSE(MianCamera::runStartup());
    EXPECT_NE(MianCamera::startupError().find("level"), std::string::npos);
    EXPECT_EQ(engine::Engine::get().exitCode(), 2);
    // This is what protects the file: with saving off, neither a direct request nor the autosave
    // may write.
    EXPECT_FALSE(PlayerData::isSaveEnabled());
    EXPECT_TRUE(dateRequests.empty());
    EXPECT_FALSE(eventsRan);

    MianCamera* root = makeRoot();
    // Asks for a save directly, while the 61 seconds that follow take the run past the autosave's
    // minute.
    PlayerData::addMoney(100, true);
    run(61);  // the autosave must not write defaults over the player's file
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::Files::readAll(savePath()).value(), existing);
    std::filesystem::remove_all(empty);
}

// The reason is on screen (and on stderr), the logo stays, and the run ends with code 2 when the
// player has read it.
TEST_F(MianCameraTest, AStartUpThatStoppedSaysWhyOnScreenAndEndsWithCodeTwo) {
    ASSERT_TRUE(zub::Common::GameLoader::initData());
    Global::m_initRes = false;  // a second load meets every room again: the load fails
    int titles = 0;
    // Counts the title scene being opened, so that its absence can be checked.
    engine::SceneManager::registerScene("Conver", [&] { ++titles; });
    engine::Node::create("Logo")->addComponent<LogoView>();
    ASSERT_NE(startRun(), nullptr);
    ASSERT_FALSE(MianCamera::startupError().empty());
    EXPECT_EQ(engine::Engine::get().exitCode(), 2);
    engine::Node* box = engine::Node::findInScene("MsgDialog(Clone)");
    ASSERT_NE(box, nullptr);
    auto* text = box->find("Canvas/buyMessage/bg/bg_2/Text")->getComponent<engine::Text>();
    EXPECT_NE(text->text.find(MianCamera::startupError()), std::string::npos) << text->text;
    run(LogoView::kSeconds + 1);
    // Carries out a scene change that may be waiting. Without this a title already requested would
    // go unnoticed and the zero below would prove little.
    engine::SceneManager::applyPending();
    EXPECT_EQ(titles, 0) << "no title after a start-up that stopped";
    // The exit code is set from the start, but the quit itself waits for the button, so the
    // message can be read.
    EXPECT_FALSE(engine::Engine::get().quitRequested());
    box->find("Canvas/buyMessage/bg/btnExit")->getComponent<engine::Button>()->click();
    run(0.6);
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    EXPECT_EQ(engine::Engine::get().exitCode(), 2);
}

TEST_F(MianCameraTest, OnAnIphoneTheBridgeStarts) {
    // Set before the root exists, since start-up reads the platform to decide on the bridge.
    native->platformValue = engine::HostPlatform::IPhone;
    startRun();
    int bridges = 0;
    for (engine::Node* root : engine::Engine::get().roots())
        if (root->getComponent<IOSBrige>()) ++bridges;
    EXPECT_EQ(bridges, 1);
}

TEST_F(MianCameraTest, EveryRootMakesItsSourceTheSharedOne) {
    MianCamera* title = startRun();
    EXPECT_EQ(AudioManager::m_commonPlayer.get(), title->getComponent<engine::AudioSource>());
    title->node()->destroy();
    MianCamera* lobby = makeRoot("Lobby Camera");
    // The new root takes over as soon as it is made, before any frame. The check after the frame
    // shows that the old root, on its way out, does not clear what the new one has set.
    EXPECT_EQ(AudioManager::m_commonPlayer.get(), lobby->getComponent<engine::AudioSource>());
    steps(1);
    EXPECT_EQ(AudioManager::m_commonPlayer.get(), lobby->getComponent<engine::AudioSource>());
}

TEST_F(MianCameraTest, TheAutosaveIntervalRunsOnAcrossSceneChanges) {
    MianCamera* lobby = startRun();
    dropSave();
    // 40 seconds here and 19 under the next root make 59, just short of the minute. The 1.1
    // seconds under the third root cross it, so the time gathered belongs to no single root.
    run(40);
    EXPECT_FALSE(saveExists());
    // To a round and back within the minute: the interval is not restarted.
    lobby->node()->destroy();
    MianCamera* round = makeRoot("Round Camera");
    run(19);
    EXPECT_FALSE(saveExists());
    round->node()->destroy();
    makeRoot("Lobby Camera");
    run(1.1);
    EXPECT_TRUE(saveExists());
    // After a save the count starts from zero: 59 seconds write nothing and 60.1 do.
    dropSave();
    run(59);
    EXPECT_FALSE(saveExists());
    run(1.1);
    EXPECT_TRUE(saveExists());
}

TEST_F(MianCameraTest, PlayTimeGrowsByTheFrameTime) {
    startRun();
    const double before = PlayerData::mCreateTime;
    run(10);
    EXPECT_NEAR(PlayerData::mCreateTime - before, 10, 1e-3);
}

TEST_F(MianCameraTest, TheOnlineCountdownStepsByMinutesThenBySeconds) {
    startRun()->node()->destroy();
    makeRoot("Fresh Camera");  // its accumulators start at zero with the countdown
    PlayerData::OnlineTIme = engine::TimeSpan::fromMinutes(3);
    run(60);
    // Above one minute the countdown drops by whole minutes, each after 60 seconds of frames.
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(2));
    run(60);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(1));
    // From here one second whenever more than a second has gathered: every 65 frames of 1/64 s.
    steps(64);
    // 64 frames of 1/64 s are exactly one second, which is not yet more than a second; the 65th
    // frame takes it over.
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(1));
    steps(1);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromSeconds(59));
    // 65 frames for each of the 59 seconds left. The count fits because the extra 1/64 s is
    // dropped at each step; carried over, it would bring later steps forward.
    steps(65 * 59);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan{});
    // Enough frames for three more steps, which would make the time negative if it did not stop.
    steps(200);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan{}) << "it stops at zero";
}

TEST_F(MianCameraTest, LeavingTheSceneLosesThePartlyGatheredMinute) {
    MianCamera* first = startRun();
    PlayerData::OnlineTIme = engine::TimeSpan::fromMinutes(3);
    run(50);
    first->node()->destroy();
    makeRoot("Next Camera");
    // 100 seconds have passed in all, but the first 50 went with the first root. The new root has
    // 50 of its own, so no minute is taken until ten more have run.
    run(50);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(3));
    run(10);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(2));
}

// A screen's own size and the size expected to be rendered on it.
struct CapCase {
    int w, h;
    std::optional<engine::Resolution> rendered;  // none: the native size stays
};

class RenderCapTest : public MianCameraTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(RenderCapTest, APhoneScreenIsCappedNearTheReferenceSize) {
    const CapCase c = GetParam();
    // All three are set before the root, which caps the size when it is created and not in a
    // frame. The display size is given separately because the cap changes the screen size.
    native->platformValue = engine::HostPlatform::Android;
    engine::Screen::setSize(c.w, c.h);
    engine::Screen::setCurrentResolution(c.w, c.h);
    MianCamera* root = makeRoot();
    if (c.rendered) {
        EXPECT_EQ(root->scaleWidth, c.rendered->width);
        EXPECT_EQ(root->scaleHeight, c.rendered->height);
        EXPECT_EQ(engine::Screen::width(), c.rendered->width);
        EXPECT_EQ(engine::Screen::height(), c.rendered->height);
        EXPECT_TRUE(engine::Screen::fullScreen());
    } else {
        // Zero in these fields means that no cap was applied.
        EXPECT_EQ(root->scaleWidth, 0);
        EXPECT_EQ(root->scaleHeight, 0);
        EXPECT_EQ(engine::Screen::width(), c.w);
        EXPECT_EQ(engine::Screen::height(), c.h);
    }
    // The next scene's root caps the same way from the display's own size.
    root->node()->destroy();
    steps(1);
    MianCamera* next = makeRoot("Next Camera");
    // The first root has already reduced the screen, so an equal result shows that the cap starts
    // from the display again and does not shrink a reduced size further.
    EXPECT_EQ(next->scaleWidth, c.rendered ? c.rendered->width : 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, RenderCapTest,
                         ::testing::Values(CapCase{2400, 1080, engine::Resolution{1201, 540}},
                                           CapCase{1920, 1080, engine::Resolution{961, 540}},
                                           CapCase{1440, 1080, engine::Resolution{961, 720}},
                                           CapCase{800, 480, std::nullopt},
                                           CapCase{960, 540, std::nullopt}));

TEST_F(MianCameraTest, OffAndroidTheRenderSizeIsNeverCapped) {
    // The size that is halved on Android, so only the platform makes the difference.
    engine::Screen::setSize(2400, 1080);
    MianCamera* root = makeRoot();
    EXPECT_EQ(root->scaleWidth, 0);
    EXPECT_EQ(engine::Screen::width(), 2400);
}

TEST_F(MianCameraTest, TheBackKeyOpensOneConfirmationAtATime) {
    MianCamera* root = startRun();
    engine::Input::feedBackKey();
    // The key is fed in and then handled by the next frame, hence a step after each press.
    steps(1);
    ASSERT_TRUE(root->isShow);
    engine::Node* first = root->quitConfirm();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->find("quitpanel")->activeSelf());
    engine::Input::feedBackKey();
    steps(1);
    EXPECT_EQ(root->quitConfirm(), first) << "a second press opens nothing";

    ASSERT_NE(quitButton(root, "btn_cancel"), nullptr);
    quitButton(root, "btn_cancel")->click();
    steps(1);
    // Cancelling clears both the flag and the dialog. If the flag stayed set, the press below
    // would open nothing.
    EXPECT_FALSE(root->isShow);
    EXPECT_EQ(root->quitConfirm(), nullptr);
    EXPECT_FALSE(engine::Engine::get().quitRequested());

    engine::Input::feedBackKey();
    steps(1);
    EXPECT_TRUE(root->isShow);
    EXPECT_NE(root->quitConfirm(), nullptr);
}

TEST_F(MianCameraTest, QuittingSavesFirst) {
    MianCamera* root = startRun();
    dropSave();
    engine::Input::feedBackKey();
    steps(1);
    quitButton(root, "btn_ok")->click();
    // Checked without a frame in between: the save is written during the click, before the process
    // could end.
    EXPECT_TRUE(saveExists());
    EXPECT_TRUE(engine::Engine::get().quitRequested());
    // Takes the request back so that it does not stay on the engine after this test.
    engine::Engine::get().clearQuit();
}

TEST_F(MianCameraTest, OnAndroidQuittingEndsTheProcessFromTheUiThread) {
    native->platformValue = engine::HostPlatform::Android;
    MianCamera* root = startRun();
    engine::Input::feedBackKey();
    steps(1);
    quitButton(root, "btn_ok")->click();
    // Nothing has reached the system at the time of the click. The call is queued for another
    // thread and appears after the next frame.
    EXPECT_TRUE(std::none_of(native->calls.begin(), native->calls.end(),
                             [](const std::string& c) { return c.find("exit") != c.npos; }));
    steps(1);
    EXPECT_NE(
        std::find(native->calls.begin(), native->calls.end(), "call:java.lang.System..exit(0)"),
        native->calls.end());
    // On Android the system exit replaces the engine's own quit, so the two do not both happen.
    EXPECT_FALSE(engine::Engine::get().quitRequested());
}

TEST_F(MianCameraTest, AFailedSystemExitIsLoggedAndTheGameGoesOn) {
    native->platformValue = engine::HostPlatform::Android;
    // Makes the native call fail with this text, which must then turn up in the log line.
    native->callError = "no activity";
    testsupport::LogCapture errors(engine::LogLevel::Error);
    MianCamera* root = startRun();
    engine::Input::feedBackKey();
    steps(1);
    quitButton(root, "btn_ok")->click();
    steps(1);
    const auto lines = errors.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // rfind with position 0 checks that the line starts with the prefix; the reason may stand
        // anywhere after it.
        return l.rfind("btn_quit.onClick, error: ", 0) == 0 && l.find("no activity") != l.npos;
    }));
    // The dialog is still open after the failure, so the player can try again or cancel.
    EXPECT_TRUE(root->isShow);
    EXPECT_NE(root->quitConfirm(), nullptr);
}

TEST_F(MianCameraTest, PauseReachesTheAdsAndKeepsThePlay) {
    MianCamera* root = startRun();
    dropSave();
    engine::AppLifecycle::notifyPause(true);
    EXPECT_TRUE(saveExists());
    engine::AppLifecycle::notifyPause(false);
    // Exactly one call each way: a second listener or a repeated notice would show up as two.
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "pause:1"), 1);
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "pause:0"), 1);
    dropSave();
    // Losing focus writes a save on its own, without a pause; the file was deleted just before to
    // show it.
    engine::AppLifecycle::notifyFocus(false);
    EXPECT_TRUE(saveExists());

    // A root that is gone hears nothing more.
    root->node()->destroy();
    // Destruction takes effect with a frame. After it neither notice may write a save or reach the
    // ads, so the count of pauses stays at one.
    steps(1);
    dropSave();
    engine::AppLifecycle::notifyPause(true);
    engine::AppLifecycle::notifyFocus(false);
    EXPECT_FALSE(saveExists());
    EXPECT_EQ(std::count(ads->calls.begin(), ads->calls.end(), "pause:1"), 1);
}
