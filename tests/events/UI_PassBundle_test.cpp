// The bingo pass window played through its real buttons from the lobby's pass button: claiming
// rewards, steps ahead, the locked paid row, and taking the pass through the store.
#include "events/UI_PassBundle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDraw.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"

namespace {

constexpr const char* kWindow = "UI_PassBundle(Clone)";
constexpr const char* kFree = "Canvas/Panel/Bg/Scroll/Content/freeList/Content";
constexpr const char* kPaid = "Canvas/Panel/Bg/Scroll/Content/payList/Content";

// The shipped pass after 10 bingos: steps 1 to 3 reached (2, 5 and 9 bingos), step 4 at 14.
class PassWindowTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        store = std::make_shared<engine::RecordingStore>();
        store->completeAtOnce.reset();
        engine::Host::setStore(store);
        returningPlayer(12);
        Global::mCurFightLevel = -1;  // a first lobby of the run: no pop-ups over it
        PlayerData::t_DaubBingos = 10;
        ASSERT_NE(enterLobby(), nullptr);
        run(0.6);
    }

    engine::Node* open() {
        tap("UI_Choose/RightPart/keyPassBundle");
        run(0.8);  // past the drop-in
        return window();
    }
    static engine::Node* window() {
        engine::Node* n = engine::Node::findInScene(kWindow);
        return n && !n->destroyRequested() ? n : nullptr;
    }
    // The i-th step's cell of a row, in table order.
    static engine::Node* cell(const char* row, int i) {
        engine::Node* w = window();
        engine::Node* content = w ? w->find(row) : nullptr;
        if (!content) return nullptr;
        int shown = 0;
        for (engine::Node* c : content->children())
            if (c->activeSelf() && shown++ == i) return c;
        return nullptr;
    }
    // A finger on n. Rectangles are brought up to date first, as a drawn frame does: the track
    // was sized after its rows were laid out.
    void press(engine::Node* n) {
        engine::UiDraw::syncRects();
        ASSERT_TRUE(pointertest::tap(n));
        steps(1);
    }
    static bool anyTextReads(const std::string& text) {
        for (engine::Node* root : engine::Engine::get().roots())
            for (engine::Text* t : root->getComponentsInChildren<engine::Text>())
                if (t->node()->activeInHierarchy() && t->text == text) return true;
        return false;
    }
    static bool rewardWindowOpen() {
        return engine::Node::findInScene("UI_GeneralRewardWindow(Clone)") != nullptr;
    }

    std::shared_ptr<engine::RecordingStore> store;
};

TEST_F(PassWindowTest, AReachedFreeRewardIsClaimedOnceByTappingIt) {
    ASSERT_NE(open(), nullptr);
    engine::Text* count =
        window()->find("Canvas/Panel/Bg/bingos/num")->getComponent<engine::Text>();
    EXPECT_EQ(count->text, "10");
    engine::Node* first = cell(kFree, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->find("glow")->activeSelf());
    EXPECT_FALSE(first->find("lock")->activeSelf());
    const int32_t money = PlayerData::Money();

    press(first);
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_TRUE(rewardWindowOpen());
    EXPECT_TRUE(first->find("receive")->activeSelf());
    EXPECT_FALSE(first->find("glow")->activeSelf());
    EXPECT_FALSE(first->getComponent<engine::Button>()->interactable);
    EXPECT_EQ(PlayerData::mFreePassBundle, 1 << 1);
    EXPECT_EQ(eventCount("bingopass_rewards"), 1);

    engine::UiDraw::syncRects();
    pointertest::tapWhere(first);  // under the reward window now; nothing more either way
    first->getComponent<engine::Button>()->click();
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_EQ(eventCount("bingopass_rewards"), 1);
}

TEST_F(PassWindowTest, AStepAheadSaysSoAndThePaidRowStaysLockedWithoutThePass) {
    ASSERT_NE(open(), nullptr);
    const int32_t money = PlayerData::Money(), chips = PlayerData::Chip();
    engine::Node* ahead = cell(kFree, 3);
    ASSERT_NE(ahead, nullptr);
    EXPECT_TRUE(ahead->find("lock")->activeSelf());
    press(ahead);
    EXPECT_TRUE(anyTextReads("No More Reward !"));

    engine::Node* paid = cell(kPaid, 0);
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->find("lock")->activeSelf());
    press(paid);
    EXPECT_FALSE(rewardWindowOpen());
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(PlayerData::Chip(), chips);
    EXPECT_EQ(PlayerData::mFreePassBundle | PlayerData::mPayPassBundle, 0);
    EXPECT_EQ(eventCount("bingopass_rewards"), 0);
}

TEST_F(PassWindowTest, TakingThePassClosesTheWindowAndOpensThePaidRowsPassed) {
    ASSERT_NE(open(), nullptr);
    engine::Node* buy = window()->find("Canvas/Panel/Bg/buyBtn");
    EXPECT_EQ(buy->find("des1")->getComponent<engine::Text>()->text, "For ONLY    9.99");
    EXPECT_EQ(buy->find("discount/des2")->getComponent<engine::Text>()->text, "     19.99");
    press(buy);
    press(buy);  // a second tap while the store answers buys nothing
    EXPECT_EQ(store->waiting(), 1u);
    EXPECT_EQ(eventCount("mapto_bingopass_tap"), 1);
    store->complete(engine::PurchaseStatus::Completed);
    EXPECT_TRUE(PlayerData::isBuyShopItem(32));
    EXPECT_TRUE(lobby->m_btnIsShow);  // the lobby's callback ran at once, the window still there
    EXPECT_NE(engine::Node::findInScene(kWindow), nullptr);
    run(1.0);
    EXPECT_EQ(engine::Node::findInScene(kWindow), nullptr);
    EXPECT_FALSE(Global::isOpenUIPanel);

    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(window()->find("Canvas/Panel/Bg/buyBtn")->activeSelf());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(cell(kPaid, i)->find("lock")->activeSelf());
        EXPECT_TRUE(cell(kPaid, i)->find("glow")->activeSelf());
    }
    EXPECT_TRUE(cell(kPaid, 3)->find("lock")->activeSelf());  // 14 bingos: still ahead
    const int32_t chips = PlayerData::Chip();
    press(cell(kPaid, 0));
    EXPECT_EQ(PlayerData::Chip(), chips + 1500);
    EXPECT_EQ(PlayerData::mPayPassBundle, 1 << 1);
}

TEST_F(PassWindowTest, ACancelledOrFailedPaymentTakesNothingAndTheWindowStays) {
    ASSERT_NE(open(), nullptr);
    for (auto end : {engine::PurchaseStatus::Cancelled, engine::PurchaseStatus::Failed}) {
        press(window()->find("Canvas/Panel/Bg/buyBtn"));
        ASSERT_EQ(store->waiting(), 1u);
        store->complete(end);
        run(0.6);
        EXPECT_NE(window(), nullptr);
    }
    EXPECT_FALSE(PlayerData::isBuyShopItem(32));
    EXPECT_EQ(PlayerData::m_payCount, 0);
    // Another offer taken meanwhile is not the pass: the window stays open.
    ShopUtils::takeOffer(45);
    EXPECT_NE(window(), nullptr);
    EXPECT_FALSE(PlayerData::isBuyShopItem(32));
}

// The player quits with the reward window still up: the next run finds the claim once.
TEST_F(PassWindowTest, AClaimCutShortByAQuitIsFoundOnceByTheNextRun) {
    ASSERT_NE(open(), nullptr);
    const int32_t money = PlayerData::Money();
    press(cell(kFree, 0));
    ASSERT_TRUE(rewardWindowOpen());

    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_EQ(PlayerData::mFreePassBundle, 1 << 1);
    EXPECT_EQ(PassTrack::current().state(1, PassTrack::Column::Free), PassTrack::Reward::Claimed);
}

}  // namespace
