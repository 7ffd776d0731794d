// The shared reward windows on their real templates and the shipped reward table: what each
// entry shows and grants, and how the window closes.

#include <set>
#include <string>
#include <vector>

#include "app/GameHooks.h"
#include "core/Hooks.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "lobby/LobbyFixture.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "rewards/UI_GeneralRewardWnd2.h"

namespace {

// Lets a test write its rewards as {id, count} pairs, for example {{11, 1000}, {12, 900}}.
RewardMap rewards(std::initializer_list<std::pair<int, int>> pairs) {
    RewardMap map;
    for (const auto& [id, n] : pairs) map.add(id, n);
    return map;
}

}  // namespace

class RewardWindowTest : public LobbyTest {
  protected:
    // The lobby is not entered here: a bare canvas is enough for the windows and for the burst
    // pieces that are counted under it. Power-up counts start at zero so that tests can compare
    // them as absolute numbers.
    void SetUp() override {
        LobbyTest::SetUp();
        canvas = engine::Node::create("Canvas");
        canvas->addComponent<engine::RectTransform>();
        canvas->addComponent<engine::Canvas>();
        PlayerData::mItemNum.fill(0);
    }

    engine::Node* slot(UI_GeneralRewardWindow* w, const std::string& path) {
        return w->node()->find("Canvas/Panel/bg/rewards/" + path);
    }
    // Looks at each slot's own active flag, so the result does not depend on whether the panel
    // around it has opened yet.
    std::vector<engine::Node*> shownSlots(engine::Component* w) {
        std::vector<engine::Node*> out;
        engine::Node* list = w->node()->find("Canvas/Panel/bg/rewards");
        for (engine::Node* ch : list->children())
            if (ch->activeSelf()) out.push_back(ch);
        return out;
    }
    static std::string slotText(engine::Node* s) {
        return s->find("Text")->getComponent<engine::Text>()->text;
    }
    // Burst pieces under the canvas, by their animation's prefix, in creation order.
    std::string burstOrder() {
        // Neighbouring pieces of one kind collapse into a single letter, so three coins followed
        // by two chips give "ch", whatever the number of pieces. Coins after chips would give
        // "hc", and no burst gives an empty string.
        std::string order;
        for (engine::Node* ch : canvas->children())
            if (auto* sk = ch->getComponent<engine::SkeletonAnimation>()) {
                // Searching backwards from position 0 can match only at the start, which makes
                // this a prefix test. An animation without the "gold_" prefix counts as 'h'.
                const char kind = sk->currentAnimation().rfind("gold_", 0) == 0 ? 'c' : 'h';
                if (order.empty() || order.back() != kind) order += kind;
            }
        return order;
    }
    // Takes the base component so that either window class can be passed, and clicks at once
    // without waiting for the opening animation.
    void close(engine::Component* w, const char* button = "Canvas/Panel/Button") {
        w->node()->find(button)->getComponent<engine::Button>()->click();
    }

    engine::Node* canvas = nullptr;
};

TEST_F(RewardWindowTest, CoinsAndChipsAreGrantedAndSavedBeforeThePanelHasOpened) {
    PlayerData::setMoney(10);
    PlayerData::setChip(20);
    auto* w = UI_GeneralRewardWindow::showBeerDialog(rewards({{11, 1000}, {12, 900}}), nullptr,
                                                     false, true);
    ASSERT_NE(w, nullptr);
    // No frame has run since the window was made, so the grant must happen inside the call that
    // shows it: 10 + 1000 and 20 + 900.
    EXPECT_EQ(PlayerData::Money(), 1010);
    EXPECT_EQ(PlayerData::Chip(), 920);
    EXPECT_EQ(slotText(slot(w, "money")), "1000");
    EXPECT_EQ(slotText(slot(w, "chip")), "900");
    EXPECT_EQ(shownSlots(w).size(), 2u);
    // The money in memory is spoiled before loading, so 1010 can only come from the file. This
    // proves that the window saved after granting.
    PlayerData::setMoney(0);
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), 1010);
    EXPECT_EQ(PlayerData::Chip(), 920);
}

TEST_F(RewardWindowTest, EachKindTakesItsSlotAndPowerUpsRepeatTheirs) {
    // Five entries of different handling: power-ups 0 and 3 both use singleItem, while 17, 10 and
    // 13 use the ticket, alert and levelItem slots.
    auto* w = UI_GeneralRewardWindow::showBeerDialog(
        rewards({{0, 2}, {3, 1}, {17, 4}, {10, 5}, {13, 1}}), nullptr, false, true);
    ASSERT_NE(w, nullptr);
    const auto shown = shownSlots(w);
    ASSERT_EQ(shown.size(), 5u);
    engine::Node* list = w->node()->find("Canvas/Panel/bg/rewards");
    // The template slot serves the first power-up, with count 2. The second gets a clone appended
    // at the end of the list, with count 1.
    EXPECT_EQ(list->children().back()->name(), "singleItem(Clone)");
    EXPECT_EQ(slotText(list->children().back()), "1");
    EXPECT_EQ(slotText(slot(w, "singleItem")), "2");
    EXPECT_EQ(slot(w, "singleItem/icon")->getComponent<engine::Image>()->sprite,
              GameData::mRewardTable.at(0).icon);
    EXPECT_EQ(slotText(slot(w, "ticket")), "4");
    EXPECT_EQ(slotText(slot(w, "alert")), "5");
    EXPECT_FLOAT_EQ(slot(w, "levelItem/icon")->localScale().x, 0.7f);
    EXPECT_EQ(PlayerData::mItemNum[0], 2);
    EXPECT_EQ(PlayerData::mItemNum[3], 1);
    EXPECT_EQ(PlayerData::Ticket(), 4);
}

TEST_F(RewardWindowTest, RandomPowerUpsAreDrawnFromTheirPools) {
    struct Case {
        int id, count;
        std::set<int> pool;
    };
    // Each case names a random reward id, how many to draw, and the power-up indices a draw may
    // land on.
    const Case cases[] = {{16, 40, {0, 1, 2, 3, 4, 5, 8, 9}},
                          {14, 30, {3, 8, 9}},
                          {13, 30, {4, 5}},
                          {15, 30, {0, 1, 2}}};
    PlayerData::setSaveEnabled(false);  // every single power-up saves
    for (const Case& c : cases) {
        // The counts are cleared for each case, otherwise draws from an earlier pool would appear
        // as strays in the next one.
        PlayerData::mItemNum.fill(0);
        UI_GeneralRewardWindow::showBeerDialog(rewards({{c.id, c.count}}), nullptr, false, true);
        int total = 0;
        for (int k = 0; k < 10; ++k) {
            total += PlayerData::mItemNum[static_cast<size_t>(k)];
            // The draws are random, so only two things are fixed: nothing lands outside the pool,
            // and the total equals the count. For id 13 the 30 power-ups may split in any way
            // between indices 4 and 5.
            if (!c.pool.count(k)) {
                EXPECT_EQ(PlayerData::mItemNum[static_cast<size_t>(k)], 0) << c.id;
            }
        }
        EXPECT_EQ(total, c.count) << c.id;
    }
    PlayerData::mItemNum.fill(0);
    // With the last argument false the window still shows its count of 5 but must leave all the
    // power-ups at zero.
    auto* w = UI_GeneralRewardWindow::showBeerDialog(rewards({{16, 5}}), nullptr, false, false);
    EXPECT_EQ(slotText(slot(w, "item")), "5");
    for (int n : PlayerData::mItemNum) EXPECT_EQ(n, 0);
}

TEST_F(RewardWindowTest, EventItemsFeedTheirCounters) {
    UI_GeneralRewardWindow::showBeerDialog(rewards({{104, 2}, {110, 3}, {113, 4}}), nullptr, false,
                                           true);
    EXPECT_EQ(PlayerData::m_increaseItem, 2);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 3);
    EXPECT_EQ(PlayerData::m_Easter2023Num, 4);
    // The trade board's window turns every event item into event pieces.
    UI_GeneralRewardWnd2::showDialog(rewards({{104, 2}, {13, 5}}), nullptr, false, true);
    EXPECT_EQ(PlayerData::m_increaseItem, 2);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 5);
    int items = 0;
    for (int n : PlayerData::mItemNum) items += n;
    EXPECT_EQ(items, 0);
}

TEST_F(RewardWindowTest, AnEntryOfUnknownKindIsNeitherShownNorGranted) {
    reward odd;
    odd.id = 90;
    odd.rewardType = 12;
    GameData::mRewardTable.add(90, odd);
    PlayerData::setMoney(0);
    // Id 90 has a table row whose type the window does not handle, and 91 is not added by this
    // test. The coins between them must still be shown and granted, so one odd entry may not stop
    // the rest.
    auto* w = UI_GeneralRewardWindow::showBeerDialog(rewards({{90, 7}, {11, 5}, {91, 1}}), nullptr,
                                                     false, true);
    EXPECT_EQ(shownSlots(w).size(), 1u);
    EXPECT_EQ(PlayerData::Money(), 5);
}

TEST_F(RewardWindowTest, ClosingCallsTheCallbackOnceAfterTheWindowIsScheduledToGo) {
    int calls = 0;
    bool goneWhenCalled = false;
    // The callback needs the window, but the window exists only after the call that takes the
    // callback. The reference is captured empty and filled in below, well before the window
    // closes.
    engine::Ref<UI_GeneralRewardWindow> ref;
    auto* w = UI_GeneralRewardWindow::showBeerDialog(
        rewards({{11, 10}}),
        [&] {
            ++calls;
            goneWhenCalled = ref && ref->destroyPending();
        },
        false, true);
    ref = w;
    run(0.6);
    // Three closes arrive in all, two together and one 0.2 seconds into the closing animation.
    // None may restart the animation or add a call, so the count goes from 0 to 1 once.
    close(w);
    close(w);
    run(0.2);
    close(w);
    EXPECT_EQ(calls, 0);
    run(0.4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(goneWhenCalled);
    steps(2);
    // The reference turns false once the window is destroyed, which a plain pointer could not
    // show.
    EXPECT_FALSE(ref);
    EXPECT_EQ(burstOrder(), "");
}

TEST_F(RewardWindowTest, TheEffectCloseBurstsCoinsThenChipsAndHasNoCallback) {
    engine::Ref<UI_GeneralRewardWindow> ref =
        UI_GeneralRewardWindow::showBeerDialog(rewards({}), nullptr, true, true);
    ASSERT_TRUE(ref);
    EXPECT_TRUE(shownSlots(ref.get()).empty());
    close(ref.get());
    close(ref.get());
    run(0.6);
    EXPECT_EQ(burstOrder(), "ch");
    steps(1);
    EXPECT_FALSE(ref);
}

TEST_F(RewardWindowTest, DisplayOnlyWindowsGrantNothingAndBurstTheirCurrency) {
    PlayerData::setMoney(0);
    // Id 7 has no slot in this kind of window, so the window opens empty instead of failing.
    auto* empty = UI_GeneralRewardWindow::ZF_showDialog(7, 3);
    EXPECT_TRUE(shownSlots(empty).empty());
    auto* coins = UI_GeneralRewardWindow::ZF_showDialog(11, 500);
    EXPECT_EQ(slotText(slot(coins, "money")), "500");
    auto* pass = UI_GeneralRewardWindow::showDialog(3, 40);
    EXPECT_EQ(slotText(slot(pass, "chip")), "40");
    EXPECT_EQ(PlayerData::Money(), 0);
    close(coins);
    run(0.6);
    // The pieces are counted under the shared canvas and the coins of the first window are still
    // there, so closing the second one turns "c" into "ch".
    EXPECT_EQ(burstOrder(), "c");
    close(pass);
    run(0.6);
    EXPECT_EQ(burstOrder(), "ch");
}

TEST_F(RewardWindowTest, TheSocialWindowsPayThroughTheInstalledWindow) {
    installGameHooks();
    PlayerData::setChip(0);
    bool closed = false;
    // The hook is called the way its users call it, and the window is then found by name in the
    // scene because the caller gets no window pointer back.
    ASSERT_TRUE(RewardWindowHook::show(rewards({{12, 200}}), [&] { closed = true; }));
    EXPECT_EQ(PlayerData::Chip(), 200);
    engine::Node* w = engine::Node::findInScene("UI_GeneralRewardWindow(Clone)");
    ASSERT_NE(w, nullptr);
    run(0.6);
    w->find("Canvas/Panel/Button")->getComponent<engine::Button>()->click();
    run(0.6);
    EXPECT_TRUE(closed);
    // The hook is static and outlives the fixture, so it is cleared to keep the next test from
    // inheriting it.
    RewardWindowHook::showBeerDialog = nullptr;
}

TEST_F(RewardWindowTest, TheSecondWindowCallsBackBeforeItGoes) {
    int calls = 0;
    engine::Ref<UI_GeneralRewardWnd2> ref = UI_GeneralRewardWnd2::showDialog(
        rewards({{11, 3}}), [&] { ++calls; }, true, true);
    ASSERT_TRUE(ref);
    // Closes through the key handler twice in a row; the callback must still run once.
    ref->keyClose();
    ref->keyClose();
    run(0.6);
    EXPECT_EQ(calls, 1);
    // The effect flag is set here too, but with a callback given no pieces fly.
    EXPECT_EQ(burstOrder(), "");
    steps(1);
    EXPECT_FALSE(ref);
}
