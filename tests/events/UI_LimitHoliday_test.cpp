// The beer festival window played through its real buttons from the lobby's festival button:
// the festival round started from it and left early, the ingredients that round counts, the
// brewery, claiming the track and taking the festival pack through the store.
#include "events/UI_LimitHoliday.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Nodes.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/ui/UiDraw.h"
#include "events/BeerTrack.h"
#include "round/RoundFixture.h"
#include "round/TreasureModeGameData.h"
#include "shop/ShopUtils.h"

namespace {

// part() looks below Canvas/Panel/Bg, so the two column paths start there and not at the window's
// root.
constexpr const char* kWindow = "UI_LimitHoliday(Clone)";
constexpr const char* kFree = "left_panel/Scroll/Viewport/Content/free_list";
constexpr const char* kPaid = "left_panel/Scroll/Viewport/Content/pay_list";

// The tests tap real nodes and let frames pass in between. Each change of scene builds new nodes,
// so gm and lobby, inherited from the round fixture, have to be looked up again after waitForScene
// before they are used.
class FestivalTest : public RoundTest {
  protected:
    // The base fixture comes first, then the scenes are cleared and registered, and the store is
    // in place before the lobby is entered.
    void SetUp() override {
        RoundTest::SetUp();
        engine::SceneManager::clearForTests();
        engine::Templates::registerDataScene("Mission", "Scenes/Mission");
        engine::Templates::registerDataScene("Game", "Scenes/Game");
        store = std::make_shared<engine::RecordingStore>();
        // With no outcome preset, a purchase stays waiting until the test calls complete(), which
        // lets it choose how each one ends.
        store->completeAtOnce.reset();
        engine::Host::setStore(store);
        returningPlayer(12);
        // The summer offer has had its showings: back from a round, the lobby stays clear.
        engine::Settings::setInt("popEaster2023DailyCount", 2);
        PlayerData::mFollowFacebook = true;
        PlayerData::setChip(5000);
        ASSERT_NE(enterLobby(), nullptr);
        run(0.6);
    }
    // The scenes go before the base fixture takes down what they were built on.
    void TearDown() override {
        engine::SceneManager::clearForTests();
        RoundTest::TearDown();
    }

    engine::Node* open() {
        tap("UI_Choose/RightPart/keyBeerFestival");
        run(1.2);  // past the slide-in
        return window();
    }
    // A window that is closing can still be found in the scene, so one already marked for
    // destruction counts as closed.
    static engine::Node* window() {
        engine::Node* n = engine::Node::findInScene(kWindow);
        return n && !n->destroyRequested() ? n : nullptr;
    }
    static engine::Node* part(const std::string& path) {
        engine::Node* w = window();
        return w ? w->find("Canvas/Panel/Bg/" + path) : nullptr;
    }
    // A missing node or text comes back as a readable string, so a failed comparison names the
    // path instead of crashing on null.
    static std::string label(const std::string& path) {
        engine::Node* n = part(path);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<missing " + path + ">";
    }
    // A finger on a part of the window, with the rectangles as a drawn frame has them.
    void press(const std::string& path) {
        // Taps are matched against rectangles, which are out of date until they are synced. A
        // failed ASSERT leaves only this helper, and the calling test goes on.
        engine::UiDraw::syncRects();
        ASSERT_TRUE(pointertest::tap(part(path))) << path;
        steps(1);
    }
    // The row of a column in table order.
    static engine::Node* row(const char* column, int i) {
        // Returns null for a row beyond the column's end as well as for a closed window.
        engine::Node* c = part(column);
        return c && i < c->childCount() ? c->child(i) : nullptr;
    }
    void waitForScene(const char* name) {
        // Gives up after 200 steps, so a scene that never loads fails the assertion below instead
        // of hanging the run.
        for (int i = 0; i < 200 && engine::SceneManager::currentScene() != name; ++i) steps(1);
        ASSERT_EQ(engine::SceneManager::currentScene(), name);
        steps(2);
    }
    static bool anyTextReads(const std::string& text) {
        // Hidden texts are skipped, since a message may sit ready in the scene before it is shown.
        // The match is exact.
        for (engine::Node* root : engine::Engine::get().roots())
            for (engine::Text* t : root->getComponentsInChildren<engine::Text>())
                if (t->node()->activeInHierarchy() && t->text == text) return true;
        return false;
    }

    // Shared with the host, and kept here so that a test can finish purchases by hand.
    std::shared_ptr<engine::RecordingStore> store;
};

TEST_F(FestivalTest, TheFestivalRoundIsPlayedFromItsWindowAndPaidOnceAnEntry) {
    ASSERT_NE(open(), nullptr);
    // A card costs 300 chips: two make 600, four 1200 and one 300.
    EXPECT_EQ(label("right_panel/btn_play/price/txt"), "600");  // two cards at first
    press("right_panel/chooseCard/card_four");
    EXPECT_EQ(label("right_panel/btn_play/price/txt"), "1200");
    engine::UiDraw::syncRects();
    // press() would let a frame pass, so both taps go in directly, one after the other. The start
    // guard has to swallow the second, or the balance would be 2600 and not 3800.
    ASSERT_TRUE(pointertest::tap(part("right_panel/btn_play")));
    ASSERT_TRUE(pointertest::tap(part("right_panel/btn_play")));  // before the round loads
    waitForScene("Game");
    EXPECT_EQ(PlayerData::Chip(), 5000 - 1200);
    EXPECT_EQ(eventCount("event1_go_tap"), 1);
    engine::Node* canvas = engine::Node::findInScene("Canvas");
    gm = canvas ? canvas->getComponent<GameManager>() : nullptr;
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(Global::mCurFightLevel, 101);
    EXPECT_EQ(Global::mCurGameMode, GameMode_treasure1);
    EXPECT_EQ(Global::mBoradNum, 4);
    EXPECT_FALSE(Global::mIsKeyChooseCard);  // the round cleared the start guard

    // Leaving early takes nothing more and gives nothing back.
    skipReady();
    gm->keyBack();
    waitForScene("Mission");
    // This is a new lobby, and the pointer from before the round belongs to a scene that is gone.
    lobby = engine::Node::findInScene("Canvas")->getComponent<MissionView>();
    EXPECT_EQ(PlayerData::Chip(), 5000 - 1200);
    run(1.0);
    ASSERT_NE(open(), nullptr);
    press("right_panel/chooseCard/card_one");
    press("right_panel/btn_play");
    waitForScene("Game");
    // A new entry is paid for again, at the price of one card: 3800 - 300 = 3500.
    EXPECT_EQ(PlayerData::Chip(), 5000 - 1200 - 300);
    EXPECT_EQ(Global::mBoradNum, 1);
}

// A seeded festival round: every ingredient found on a card before it completes is counted.
TEST_F(FestivalTest, TheIngredientsASeededRoundFindsAreCountedForTheBrewery) {
    noRivals();
    ASSERT_NE(open(), nullptr);
    press("right_panel/btn_play");  // two cards
    waitForScene("Game");
    gm = engine::Node::findInScene("Canvas")->getComponent<GameManager>();
    skipReady();
    // The pointer is null if another mode was started. The round owns the object, so it must not
    // be used once the scene is left.
    auto* game = dynamic_cast<TreasureModeGameData*>(gm->mNewModeGame.get());
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->kinds(), BeerTrack::kIngredients);
    // A copy of the counts from before the first daub. The loop adds each find to it and so works
    // out the total independently of the game.
    std::vector<int32_t> expected = PlayerData::m_canMakeBeerItem;
    for (int c = 0; c < 2; ++c) {
        // Taken as a copy, so the loop holds steady even if a daub changes the round's own list.
        const auto placed = game->m_collectPos[c];
        for (const auto& [pos, kind] : placed) {
            // Checked before counting, so the ingredient under the daub that completes the card
            // still counts.
            if (game->checkBingo(c)) break;  // a complete card takes no more daubs
            ++expected[static_cast<size_t>(kind)];
            // The position is a flat index over rows of five: 13 becomes 3 and 2.
            gm->forceCell(c, pos % 5, pos / 5);
            gm->clickCell(c, pos % 5, pos / 5);
        }
    }
    EXPECT_EQ(PlayerData::m_canMakeBeerItem, expected);
    for (int32_t n : expected) EXPECT_GE(n, 2);  // both cards completed: every kind twice
    gm->keyBack();
    waitForScene("Mission");
    lobby = engine::Node::findInScene("Canvas")->getComponent<MissionView>();
    run(1.0);

    ASSERT_NE(open(), nullptr);
    for (int k = 0; k < BeerTrack::kIngredients; ++k) {
        std::string path = nodes::numbered("right_panel/contentBg/materialContent/material", k);
        path += "/txt_beerState";
        EXPECT_EQ(label(path), nodes::numbered("", expected[static_cast<size_t>(k)]));
    }
    // A beer takes one of every ingredient, so the scarcest sets the number: counts of 4, 2 and 3
    // would make 2.
    const int32_t beers = *std::min_element(expected.begin(), expected.end());
    EXPECT_EQ(label("right_panel/contentBg/btn_play/txt_beerState"),
              nodes::numbered("Make! ", beers));
    press("right_panel/contentBg/btn_play");
    EXPECT_EQ(PlayerData::m_beerMakeNum, beers);
    EXPECT_EQ(label("left_panel/count/img_beer/num"), nodes::numbered("", beers));
    EXPECT_TRUE(part("getBeer_Panel")->activeSelf());
    EXPECT_EQ(label("getBeer_Panel/bg/rewards/beer/Text"), nodes::numbered("x", beers));
    // The panel gets time to finish opening before the tap that closes it, and then time to close.
    // It is hidden and not destroyed, so part() still finds it.
    run(0.6);
    press("getBeer_Panel");
    run(1.0);
    EXPECT_FALSE(part("getBeer_Panel")->activeSelf());

    // The rows the beers reached are claimed with one tap.
    EXPECT_FALSE(row(kFree, 0)->find("lock")->activeSelf());
    const int32_t coins = PlayerData::Money();
    press("left_panel/group_btn/btn_getReward");
    // The sum depends on how many rows the beers reached, so only a gain is asked for.
    EXPECT_GT(PlayerData::Money(), coins);
    EXPECT_NE(engine::Node::findInScene("UI_GeneralRewardWindow(Clone)"), nullptr);
    EXPECT_EQ(eventCount("event1_claim_tap"), 1);
    run(0.2);
    EXPECT_TRUE(row(kFree, 0)->find("receive")->activeSelf());
}

TEST_F(FestivalTest, TooFewChipsPayNothingAndLetThePlayerTryAgain) {
    // One chip short of the four-card price.
    PlayerData::setChip(1199);
    ASSERT_NE(open(), nullptr);
    press("right_panel/chooseCard/card_four");
    press("right_panel/btn_play");
    EXPECT_TRUE(anyTextReads("Oops,not enough credits!"));
    EXPECT_EQ(PlayerData::Chip(), 1199);
    // The refusal has to release the start guard as well, or the second try below would be
    // ignored.
    EXPECT_FALSE(Global::mIsKeyChooseCard);
    run(0.5);
    EXPECT_NE(engine::SceneManager::currentScene(), "Game");
    PlayerData::setChip(1200);
    press("right_panel/btn_play");
    waitForScene("Game");
    // Exactly the price is enough, and it leaves nothing.
    EXPECT_EQ(PlayerData::Chip(), 0);
}

TEST_F(FestivalTest, TakingThePackOpensThePaidColumnAndOnlyItsOwnOfferDoesSo) {
    // Set before the window opens, so the rows are already drawn with these beers.
    PlayerData::m_beerMakeNum = 3;  // rows 1 to 3 unlocked
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(label("left_panel/group_btn/btn_buy/txt"), "UNLOCK $4.99");
    EXPECT_TRUE(row(kPaid, 0)->find("lock")->activeSelf());
    // After either ending the button has to work again. Exactly one waiting purchase on the second
    // pass shows that the first was finished.
    for (auto end : {engine::PurchaseStatus::Cancelled, engine::PurchaseStatus::Failed}) {
        press("left_panel/group_btn/btn_buy");
        ASSERT_EQ(store->waiting(), 1u);
        store->complete(end);
    }
    // The window is open while this happens, so it must tell its own offer from others before it
    // unlocks the paid column.
    ShopUtils::takeOffer(45);  // another offer taken meanwhile
    steps(1);
    EXPECT_FALSE(BeerTrack::packTaken());
    EXPECT_TRUE(row(kPaid, 0)->find("lock")->activeSelf());

    press("left_panel/group_btn/btn_buy");
    store->complete(engine::PurchaseStatus::Completed);
    steps(1);
    // The pack's own coins come first, in the scene's reward window.
    engine::Node* packReward = engine::Node::findInScene("UI_Window(Clone)");
    ASSERT_NE(packReward, nullptr);
    run(0.6);
    // press() reaches only parts of the festival window, so this tap on another window syncs the
    // rectangles itself.
    engine::UiDraw::syncRects();
    ASSERT_TRUE(pointertest::tap(packReward->find("Button")));
    run(0.6);
    EXPECT_TRUE(BeerTrack::packTaken());
    EXPECT_TRUE(anyTextReads("You Get The Beer Gift"));
    EXPECT_FALSE(part("left_panel/group_btn/btn_buy")->activeSelf());
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(row(kPaid, i)->find("lock")->activeSelf()) << i;
    // The pack lifts only its own lock. Row 4 still waits for a fourth beer.
    EXPECT_TRUE(row(kPaid, 3)->find("lock")->activeSelf());

    // One claim now collects the free and paid rewards of the three rows together.
    const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
    // The balances were read after the pack's own coins came in, so the differences are the claim
    // alone: 6000 coins and 4800 chips.
    press("left_panel/group_btn/btn_getReward");
    EXPECT_EQ(PlayerData::Money(), coins + 1000 + 2000 + 3000);
    EXPECT_EQ(PlayerData::Chip(), chips + 800 + 1600 + 2400);
    // With the pack taken, the claim is logged under a different event from the plain one.
    EXPECT_EQ(eventCount("event1_unlockclaim_tap"), 1);
}

TEST_F(FestivalTest, ClosingSlidesAwayAndGivesTheLobbyBack) {
    ASSERT_NE(open(), nullptr);
    press("openInfoBtn");
    run(0.6);
    EXPECT_TRUE(part("InfoPanel")->activeSelf());
    press("InfoPanel/bg/exitBtn");
    run(0.6);
    EXPECT_FALSE(part("InfoPanel")->activeSelf());
    press("btn_close");
    // The panel flag drops at the tap itself, while the window is still sliding out; the node is
    // gone only after the wait.
    EXPECT_FALSE(Global::isOpenUIPanel);
    EXPECT_EQ(eventCount("event1_close"), 1);
    run(0.7);
    EXPECT_EQ(engine::Node::findInScene(kWindow), nullptr);
    EXPECT_TRUE(lobby->m_btnIsShow);
}

}  // namespace
