/*
 * Plays the gift-code page from end to end: the lobby is entered, the page is opened by pointer,
 * and codes go to a service on the same machine. Results are read from the player's counters, the
 * field's text and the open reward windows. The page's mRequestData ties the steps together: it is
 * set while an answer is awaited and empty when the page is idle, so the helpers step the engine
 * until it clears. Tests that look at the waiting state press the button themselves instead of
 * calling redeem(). A paid code opens a window that has to be closed before the page can be
 * pressed again.
 */
#include "rewards/GiftCodePanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Settings.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyFixture.h"
#include "rewards/GiftCode.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/DevServer.h"
#include "support/PointerTap.h"

namespace {

constexpr const char* kPage = "UI_Daily(Clone)/bg/bg1/gift/GiftCodePanel";
// A refusal is written into the input field itself, so the tests compare the field's text with
// this message.
const std::string kWrong(GiftCode::kWrongCode);

// The lobby with the real gift-code service on loopback; the page is reached through the task
// button and the gift-code tab, and codes are typed into its field.
class GiftCodePanelTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // A value inherited from the shell would otherwise be visible to the program under test
        // and could make results depend on the machine.
        unsetenv("BINGO_SERVICES");
        // Each entry is a code, an equals sign and the reply to give for it. In the last entry the
        // code contains an equals sign too: the code is "x y&z=w" and the reply is 3.
        server = std::make_unique<testsupport::DevServer>(std::vector<std::string>{
            "--gift-code", "WELCOME=5", "--gift-code", "TICKETS=8", "--gift-code", "ALERTS=7",
            "--gift-code", "NINE=9", "--gift-code", "GARBAGE=<html>oops</html>", "--gift-code",
            "HUGE=" + std::string(40, '5'), "--gift-code", "x y&z=w=3"});
        ASSERT_TRUE(server->running()) << server->error();
        // The address is known once the server is running, and it is set before the lobby is
        // entered so that the page finds it from the beginning.
        engine::Settings::setString("giftCodeHost", server->url());
        returningPlayer(5);
        engine::EventSystem::install();
        ASSERT_NE(enterLobby(), nullptr);
        run(1.0);
        press("UI_Choose/LeftPart/key_tasks");
        run(1.0);
        press("UI_Daily(Clone)/bg/btn_eventCode");
        // The lookup may fail if the lobby's layout changes. Keeping null here lets the assertion
        // below report it instead of a crash.
        panel = find(kPage) ? find(kPage)->getComponent<GiftCodePanel>() : nullptr;
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->node()->activeInHierarchy());
    }

    // The client is shut down before the server is destroyed, so no request is left talking to a
    // server that is going away. The lobby is taken down last.
    void TearDown() override {
        engine::HttpClient::shutdown();
        server.reset();
        LobbyTest::TearDown();
    }

    engine::InputField* field() const {
        return find(std::string(kPage) + "/InputField")->getComponent<engine::InputField>();
    }

    // Types into the field with the keyboard, then presses REDEEM and waits for the answer.
    void redeem(const std::string& typed) {
        // The press gives the field the focus, without which the text fed to the keyboard would
        // not reach it.
        press(std::string(kPage) + "/InputField");
        // After a refusal the field still holds the message, and a new code would be typed in
        // addition to it.
        field()->setText("");
        engine::Input::feedText(typed);
        steps(1);
        confirm();
    }
    void confirm() {
        press(std::string(kPage) + "/btn_ok");
        // A failed assertion in a helper leaves the helper but not the test, so after a timeout
        // the test's own checks still run and fail as well.
        ASSERT_TRUE(testsupport::stepUntil([this] { return !panel->mRequestData; }));
        steps(1);
    }

    // The reward's window covers the page until it is closed.
    void closeRewardWindow() {
        for (engine::Node* r : engine::Engine::get().roots())
            if (auto* w = r->getComponentInChildren<UI_GeneralRewardWindow>()) w->keyClose();
        // Closing takes time, and the window covers the page until it has finished.
        run(1.0);
    }

    static int rewardWindows() {
        int n = 0;
        // Windows already on their way out are left out, so the count means rewards still being
        // shown. At most one is counted under each root.
        for (engine::Node* r : engine::Engine::get().roots())
            if (auto* w = r->getComponentInChildren<UI_GeneralRewardWindow>())
                if (!w->closing()) ++n;
        return n;
    }

    std::unique_ptr<testsupport::DevServer> server;
    GiftCodePanel* panel = nullptr;
};

TEST_F(GiftCodePanelTest, AValidCodePaysOnceAndIsSavedThenIsUsed) {
    const int coins = PlayerData::Money();
    redeem("WELCOME");
    EXPECT_EQ(PlayerData::Money(), coins + 20000);
    EXPECT_EQ(field()->text, "");
    EXPECT_EQ(rewardWindows(), 1);
    // Memory is wiped and read back from the file without an explicit save here, so the coins can
    // return only if the grant was saved.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), coins + 20000) << "the grant is saved";

    closeRewardWindow();
    // The service pays a code one time, so the second try is answered with a refusal and the
    // balance stays as it was.
    redeem("WELCOME");
    EXPECT_EQ(PlayerData::Money(), coins + 20000);
    EXPECT_EQ(field()->text, kWrong);
}

// Reply 8 pays 10 tickets and reply 7 pays 10 alerts. The window of the first reward is closed in
// between, as it would catch the presses for the second code.
TEST_F(GiftCodePanelTest, TicketAndAlertCodesPayTheirRewards) {
    const int tickets = PlayerData::Ticket();
    const int alerts = PlayerData::mTipTimes;
    redeem("TICKETS");
    closeRewardWindow();
    redeem("ALERTS");
    EXPECT_EQ(PlayerData::Ticket(), tickets + 10);
    EXPECT_EQ(PlayerData::mTipTimes, alerts + 10);
}

// Sent without escaping, the ampersand and the equals sign would split the code into several
// request parameters and the service would not know it. The 1000 coins belong to reply 3, which is
// registered for the whole code.
TEST_F(GiftCodePanelTest, ACodeWithReservedCharactersReachesTheServiceAsOneValue) {
    const int coins = PlayerData::Money();
    redeem("x y&z=w");
    EXPECT_EQ(PlayerData::Money(), coins + 1000);
}

// Refused with the message, nothing granted, and the page idle again.
TEST_F(GiftCodePanelTest, BadCodesAndBadRepliesAreRefusedWithTheMessage) {
    const int coins = PlayerData::Money();
    const int chips = PlayerData::Chip();
    // The list mixes causes: a code the service does not know, a number without a reward, markup,
    // a number with 40 digits, no text at all, and a text too long to be sent. The player sees the
    // same message for each.
    for (const std::string& code :
         {std::string("UNKNOWN"), std::string("NINE"), std::string("GARBAGE"), std::string("HUGE"),
          std::string(), std::string(10000, 'A')}) {
        redeem(code);
        EXPECT_EQ(field()->text, kWrong) << code.substr(0, 20);
        EXPECT_FALSE(panel->mRequestData);
        EXPECT_FALSE(find(std::string(kPage) + "/progress")->activeSelf());
    }
    // A control character cannot be typed but may be pasted.
    field()->setText("WEL\tCOME");
    confirm();
    EXPECT_EQ(field()->text, kWrong);
    EXPECT_EQ(PlayerData::Money(), coins);
    EXPECT_EQ(PlayerData::Chip(), chips);
    EXPECT_EQ(rewardWindows(), 0);
}

// The second press comes while the first request is still open.
TEST_F(GiftCodePanelTest, ASecondConfirmWhileAskingSendsNothingMore) {
    const int coins = PlayerData::Money();
    field()->setText("WELCOME");
    press(std::string(kPage) + "/btn_ok");
    ASSERT_TRUE(panel->mRequestData);
    EXPECT_TRUE(find(std::string(kPage) + "/progress")->activeSelf());
    press(std::string(kPage) + "/btn_ok");
    ASSERT_TRUE(testsupport::stepUntil([this] { return !panel->mRequestData; }));
    // Extra time after the first answer, so that a second grant would show up in the balance.
    run(0.5);
    EXPECT_EQ(PlayerData::Money(), coins + 20000);
}

TEST_F(GiftCodePanelTest, LeavingThePageCancelsTheRequestAndHidesTheProgress) {
    const int coins = PlayerData::Money();
    field()->setText("WELCOME");
    press(std::string(kPage) + "/btn_ok");
    ASSERT_TRUE(panel->mRequestData);
    // Changing to another tab is what ends the request. The test checks right after the press that
    // it is gone, with no waiting for an answer.
    press("UI_Daily(Clone)/bg/btn_DailyTasks");
    EXPECT_FALSE(panel->mRequestData);
    EXPECT_FALSE(find(std::string(kPage) + "/progress")->activeSelf());
    // Long enough for the service's answer to arrive if the request had merely been hidden and not
    // cancelled.
    run(2.0);
    EXPECT_EQ(PlayerData::Money(), coins) << "a cancelled request grants nothing";
}

TEST_F(GiftCodePanelTest, TheLinksMarkTheirTasksAndSaveThem) {
    press(std::string(kPage) + "/btn_fb");
    press(std::string(kPage) + "/btn_discord");
    EXPECT_EQ(eventCount("tap_facebook"), 1);
    EXPECT_EQ(eventCount("community_tap"), 1);
    // The reload shows that pressing the links stored both marks, since the test itself never
    // saves.
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_TRUE(PlayerData::mFollowFacebook);
    EXPECT_TRUE(PlayerData::mFollowDiscord);
}

}  // namespace
