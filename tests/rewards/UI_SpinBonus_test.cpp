/*
 * Drives the spin wheel from the lobby with pointer presses and checks what each turn costs,
 * grants and saves. A turn is paid by a free spin, by tickets equal to the bet, or by a store
 * purchase. Its prize is granted and saved when the turn starts, and the animation and the reward
 * window that follow only show it. The tests therefore read the balances right after the press and
 * expect the same numbers later. Direct calls to the wheel's methods stand in where a button is
 * hidden or disabled.
 */
#include "rewards/UI_SpinBonus.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyFixture.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/PointerTap.h"

namespace {

constexpr const char* kWheel = "UI_SpinBonus(Clone)";

// A returning player of level 5 in the lobby, the wheel reached through its real buttons.
class SpinBonusTest : public LobbyTest {
  protected:
    // The player's state is set before the lobby is entered, and the event system is installed
    // before the first press, since presses travel through it as pointer events. The base of 20
    // tickets and one free turn is what the numbers in the tests count from.
    void SetUp() override {
        LobbyTest::SetUp();
        returningPlayer(5);
        PlayerData::mSpinTeach = true;
        PlayerData::setTicket(20);
        PlayerData::m_freeRotateSpin = 1;
        engine::EventSystem::install();
        ASSERT_NE(enterLobby(), nullptr);
        run(1.0);  // the lobby's groups have slid in
    }

    // A finger on the middle of the part at path (below the lobby's canvas).
    UI_SpinBonus* openWheel() {
        press("UI_Choose/LeftPart/keySpinBonus");
        // The wheel is null when the press opened nothing. Waiting out the entry matters because
        // the tests press its buttons right afterwards.
        engine::Node* n = find(kWheel);
        if (!n) return nullptr;
        run(3.0);  // its entry
        return n->getComponent<UI_SpinBonus>();
    }

    static UI_GeneralRewardWindow* rewardWindow() {
        for (engine::Node* r : engine::Engine::get().roots())
            if (auto* w = r->getComponentInChildren<UI_GeneralRewardWindow>())
                if (!w->closing()) return w;
        return nullptr;
    }

    static void reloadFromTheSave() {
        // The state in memory is wiped before loading, so what a test reads next comes from the
        // save file alone, as after a restart.
        PlayerData::resetState();
        PlayerData::loadFromFile();
    }

    std::string wheelPath(const std::string& part) const {
        return std::string(kWheel) + "/" + part;
    }
};

TEST_F(SpinBonusTest, AFreeTurnFromTheLobbyButtonEasesOntoItsCellAndShowsWhatItGranted) {
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(eventCount("count_SPIN"), 1);
    EXPECT_TRUE(wheel->buttonsOn());
    EXPECT_TRUE(find(wheelPath("MainPanel/btn_rotate/free"))->activeSelf());

    press(wheelPath("MainPanel/btn_rotate"));
    EXPECT_EQ(PlayerData::m_freeRotateSpin, 0);
    EXPECT_EQ(eventCount("spin_by_free"), 1);
    EXPECT_TRUE(wheel->mIsRotate);
    EXPECT_FALSE(wheel->buttonsOn());
    // Both balances are read after the press, when the prize is already in them. Finding them
    // unchanged at the end shows that neither the reveal nor the reward window grants a second
    // time.
    const int coins = PlayerData::Money();
    const int tickets = PlayerData::Ticket();
    engine::Node* table = find(wheelPath("MainPanel/spinTableBg/spinTable"));
    run(3.0);
    const float halfway = table->localRotationZ();
    EXPECT_LT(halfway, -360.0f) << "the wheel turns clockwise many times";
    run(3.2);
    const float angle = table->localRotationZ();
    // Clockwise angles are negative, so ten full turns are added before taking the remainder. For
    // example -1110 + 3600 = 2490 leaves 330, a multiple of 30, and 12 cells of 30 degrees make up
    // the circle.
    const float cellAngle = std::fmod(angle + 3600.0f, 360.0f);
    EXPECT_NEAR(std::fmod(cellAngle, 30.0f), 0.0f, 1e-3) << "it rests on a cell";
    // The wheel keeps its angle without the full turns, so -1110 is stored as -30 and the next
    // turn starts from there.
    EXPECT_NEAR(wheel->m_curAngle, std::fmod(angle, 360.0f), 1e-3);

    run(0.8);  // the reveal
    EXPECT_FALSE(wheel->mIsRotate);
    EXPECT_NE(find(wheelPath("MainPanel/centerTrs")), nullptr);
    run(1.3);
    UI_GeneralRewardWindow* shown = rewardWindow();
    ASSERT_NE(shown, nullptr);
    shown->keyClose();
    run(3.0);
    EXPECT_EQ(PlayerData::Money(), coins) << "the prize was granted when the turn started";
    EXPECT_EQ(PlayerData::Ticket(), tickets);
    // The buttons come back only after the reward window has closed. With the free turn spent, the
    // spin button now offers the ticket price.
    EXPECT_TRUE(wheel->buttonsOn());
    EXPECT_TRUE(find(wheelPath("MainPanel/btn_rotate/ticket"))->activeSelf());

    press(wheelPath("Title/btnExit"));
    run(1.0);
    EXPECT_EQ(find(kWheel), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

TEST_F(SpinBonusTest, ASecondPressWhileTheWheelTurnsChargesNothing) {
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    wheel->changeRatio(true);  // bet 5: paid in tickets, the free turn kept
    ASSERT_EQ(wheel->m_curRatio, 5);
    // The method is called directly because the button is off during a turn. Only the method's own
    // check stops the second call, so 20 - 5 = 15 tickets must not become 10.
    wheel->keyPointToStartSpin();
    EXPECT_EQ(PlayerData::Ticket(), 15);
    wheel->keyPointToStartSpin();  // the tutorial's press, say, while it turns
    EXPECT_EQ(PlayerData::Ticket(), 15);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 5);
    EXPECT_EQ(PlayerData::m_freeRotateSpin, 1);
}

TEST_F(SpinBonusTest, AQuitWhileTheWheelTurnsKeepsExactlyOneGrant) {
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    press(wheelPath("MainPanel/AddRatio/Add"));
    press(wheelPath("MainPanel/btn_rotate"));
    // These amounts already contain the prize. If the grant waited for the wheel to stop, or the
    // save did, the reloaded values would differ.
    const int coins = PlayerData::Money();
    const int chips = PlayerData::Chip();
    run(2.0);  // mid-turn: the player quits
    reloadFromTheSave();
    EXPECT_EQ(PlayerData::Ticket(), 15);
    EXPECT_EQ(PlayerData::Money(), coins);
    EXPECT_EQ(PlayerData::Chip(), chips);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 5);
}

TEST_F(SpinBonusTest, WithTooFewTicketsTheSpinButtonBuysTheTurnOfItsBet) {
    // Changed after the lobby is up but before the wheel opens, so the wheel starts with no free
    // turn and too few tickets for a bet of 10.
    PlayerData::setTicket(2);
    PlayerData::m_freeRotateSpin = 0;
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    press(wheelPath("MainPanel/AddRatio/Add"));
    press(wheelPath("MainPanel/AddRatio/Add"));
    ASSERT_EQ(wheel->m_curRatio, 10);
    EXPECT_TRUE(find(wheelPath("MainPanel/btn_rotate/cost"))->activeSelf());
    press(wheelPath("MainPanel/btn_rotate"));
    EXPECT_TRUE(wheel->mIsRotate) << "the bought turn turns at once";
    // A bought turn leaves the 2 tickets alone but still counts with its full bet of 10, in the
    // score and in the used-ticket list. The ticket event stays at zero because no tickets were
    // spent.
    EXPECT_EQ(PlayerData::Ticket(), 2);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 10);
    EXPECT_EQ(PlayerData::m_usedTicketList[0], 10);
    EXPECT_EQ(eventCount("spin_by_ten"), 0);
}

TEST_F(SpinBonusTest, ATurnWhosePaymentIsCancelledOrFailsNeitherTurnsNorCounts) {
    PlayerData::setTicket(0);
    PlayerData::m_freeRotateSpin = 0;
    auto store = std::make_shared<engine::RecordingStore>();
    // Without an immediate answer the store holds a purchase open until complete is called, which
    // gives the test time for a second tap.
    store->completeAtOnce.reset();
    engine::Host::setStore(store);
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    for (auto status : {engine::PurchaseStatus::Cancelled, engine::PurchaseStatus::Failed}) {
        press(wheelPath("MainPanel/btn_rotate"));
        press(wheelPath("MainPanel/btn_rotate"));  // a second tap while the store answers
        // One waiting purchase after two presses: the second tap must not start another payment.
        EXPECT_EQ(store->waiting(), 1u);
        ASSERT_TRUE(store->complete(status));
        steps(1);
        // An unsuccessful answer must also release the wheel, because the next press, in the loop
        // or after it, has to be able to start a new purchase.
        EXPECT_FALSE(wheel->mIsRotate);
        EXPECT_EQ(PlayerData::m_spinScoreNum, 0);
        EXPECT_EQ(PlayerData::m_payCount, 0);
    }
    press(wheelPath("MainPanel/btn_rotate"));
    ASSERT_TRUE(store->complete(engine::PurchaseStatus::Completed));
    steps(1);
    EXPECT_TRUE(wheel->mIsRotate);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 1);
}

TEST_F(SpinBonusTest, BetButtonsStopAtTheirLimitsAndScaleTheCells) {
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    const std::string jackpot = wheelPath("MainPanel/img_Jackpot/0/num");
    EXPECT_EQ(textAt(jackpot), "x20000");
    press(wheelPath("MainPanel/AddRatio/Reduce"));
    EXPECT_EQ(wheel->m_curRatio, 1);
    // The bets go 1, 5, 10, so the third press has nowhere to go and the bet stays at 10. The
    // jackpot scales with it: 20000 * 10 = 200000.
    for (int i = 0; i < 3; ++i) press(wheelPath("MainPanel/AddRatio/Add"));
    EXPECT_EQ(wheel->m_curRatio, 10);
    EXPECT_EQ(textAt(wheelPath("MainPanel/AddRatio/RatioNum/Text")), "10");
    EXPECT_EQ(textAt(jackpot), "x200000");
    steps(1);
    engine::Node* cells = find(wheelPath("MainPanel/spinTableBg/spinTable"));
    ASSERT_EQ(cells->children().size(), 12u);
    EXPECT_EQ(cells->children()[1]->find("Text")->getComponent<engine::Text>()->text, "5000");
}

TEST_F(SpinBonusTest, TheLastAdTicketOfTheDayLeavesTheLimitMessage) {
    PlayerData::spinBonusDailyVideo = 0;
    UI_SpinBonus* wheel = openWheel();
    ASSERT_NE(wheel, nullptr);
    EXPECT_FALSE(find(wheelPath("MainPanel/btn_ads"))->activeSelf());
    // The button is hidden when no videos are left, so the handler is called directly to reach the
    // message.
    wheel->keyAds();
    steps(1);
    engine::Node* tip = find("UI_welcome(Clone)");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->find("bg/Text")->getComponent<engine::Text>()->text,
              "You have received 3 rewards today,please try again tomorrow.");
}

}  // namespace
