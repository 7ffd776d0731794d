// The announcement and the albums played through their real buttons over the lobby.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/ActiveEventManager.h"
#include "events/EventLobbyTest.h"
#include "events/UI_activeEventPopUp.h"
#include "events/ui_collection.h"
#include "events/ui_collectionPet.h"
#include "player/Collection.h"
#include "player/PlayerData.h"

namespace {

using EventWindowsTest = EventLobbyTest;

TEST_F(EventWindowsTest, TheAnnouncementEntersTheTradeBoardOfItsEvent) {
    enterOn(engine::DateTime::ymd(2026, 3, 11, 10));  // St Patrick's trade event
    ASSERT_NE(UI_activeEventPopUp::showDialog(ActiveEventManager::curActive), nullptr);
    EXPECT_EQ(eventCount("autowindow_event9_show"), 1);
    run(0.6);
    engine::Node* pop = window("UI_activeEventPopUp(Clone)");
    ASSERT_NE(pop, nullptr);
    press(pop->find("Canvas/Panel/bg/enter_Btn"));
    EXPECT_EQ(eventCount("autowindow_event9_tap"), 1);
    EXPECT_EQ(eventCount("autowindow_event9_close"), 1);
    EXPECT_NE(window("UI_tradePanel(Clone)"), nullptr);
    run(0.6);
    EXPECT_EQ(window("UI_activeEventPopUp(Clone)"), nullptr);
}

TEST_F(EventWindowsTest, TheAnnouncementsExitOnlyClosesIt) {
    enterOn(engine::DateTime::ymd(2026, 3, 11, 10));
    ASSERT_NE(UI_activeEventPopUp::showDialog(9), nullptr);
    run(0.6);
    press(window("UI_activeEventPopUp(Clone)")->find("Canvas/Panel/bg/btnExit"));
    run(0.6);
    EXPECT_EQ(window("UI_activeEventPopUp(Clone)"), nullptr);
    EXPECT_EQ(window("UI_tradePanel(Clone)"), nullptr);
    EXPECT_EQ(eventCount("autowindow_event9_close"), 1);
    EXPECT_EQ(eventCount("autowindow_event9_tap"), 0);
}

TEST_F(EventWindowsTest, AKindWithoutAWindowOpensNothingAndSendsNothing) {
    enterOn(engine::DateTime::ymd(2026, 3, 11, 10));
    auto* pop = UI_activeEventPopUp::showDialog(5);
    ASSERT_NE(pop, nullptr);
    run(0.6);
    press(pop->node()->find("Canvas/Panel/bg/enter_Btn"));
    run(0.6);
    EXPECT_EQ(window("UI_activeEventPopUp(Clone)"), nullptr);
    EXPECT_EQ(window("UI_tradePanel(Clone)"), nullptr);
    for (const char* e : {"autowindow_event9_tap", "autowindow_event9_close"})
        EXPECT_EQ(eventCount(e), 0) << e;
}

TEST_F(EventWindowsTest, ThePetAlbumFillsAPageFromBoxesAndPaysItsReward) {
    enterOn(engine::DateTime::ymd(2026, 7, 5, 10));  // the pet album event
    ASSERT_EQ(ActiveEventManager::curActive, 1);
    press(find("UI_Choose/LeftPart/activeEvent"));
    engine::Node* album = window("ui_collectionActivity(Clone)");
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(eventCount("mapto_event3_show"), 1);
    EXPECT_EQ(text(album, "Canvas/content/alldescribe/image_roundbg/Text"), "Round 1/5");

    // Every item of page 0 one piece short, and pieces for boxes.
    std::vector<int32_t>& counts = *Collection::Instance().getDescribeNum(0);
    const CollectionActivityData& round = **GameData::mCollectionActivityData.find(0);
    const int cost = round.openBoxCostDic.get(0, 0);
    for (int i = 0; i < 8; ++i) {
        const auto& item = *(*round.pageDIc.find(i / 4))->ItemDatas.find(i % 4);
        counts[static_cast<size_t>(i)] = i < 4 ? item->targetNum - (i == 0) : item->targetNum;
    }
    PlayerData::m_tradePuzzle = cost;
    album->getComponent<ui_collectionPet>()->JudgePage();
    press(album->find("Canvas/content/bottom/box"));
    EXPECT_EQ(eventCount("event5_r0make_tap"), 1);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    EXPECT_EQ(counts[0], (*(*round.pageDIc.find(0))->ItemDatas.find(0))->targetNum);
    run(1.4);  // the pieces fly, then the pages refresh
    engine::Node* claim = album->find("Canvas/content/item0/btn_collect");
    ASSERT_TRUE(claim->activeSelf());
    EXPECT_TRUE(album->find("Canvas/content/item1/btn_collect")->activeSelf());

    // Another box finds nothing left to collect: no payment.
    PlayerData::m_tradePuzzle = 10;
    run(0.6);
    album->getComponent<ui_collectionPet>()->JudgePage();
    press(album->find("Canvas/content/bottom/box"));
    EXPECT_EQ(PlayerData::m_tradePuzzle, 10);

    const int chips = PlayerData::Chip();
    press(claim);
    EXPECT_EQ(Collection::Instance().isGetTwoReward(0), 2);
    EXPECT_GT(PlayerData::Chip() + PlayerData::Money(), chips);
    engine::Node* reward = window("UI_GeneralRewardWindow(Clone)");
    ASSERT_NE(reward, nullptr);
    press(reward->find("Canvas/Panel/Button"));
    run(1.0);
    press(album->find("Canvas/content/item1/btn_collect"));
    run(0.2);
    EXPECT_EQ(Collection::Instance().curLevel, 1);
    EXPECT_EQ(text(album, "Canvas/content/alldescribe/image_roundbg/Text"), "Round 2/5");
    press(window("UI_GeneralRewardWindow(Clone)")->find("Canvas/Panel/Button"));
    run(1.0);
    EXPECT_EQ(eventCount("event5_r1_reward_tap"), 1);
    ASSERT_NE(window("UI_GeneralRewardWnd2(Clone)"), nullptr);
    press(window("UI_GeneralRewardWnd2(Clone)")->find("Canvas/Panel/Btn_exit"));
    run(1.0);
    EXPECT_EQ(window("UI_GeneralRewardWnd2(Clone)"), nullptr);
    EXPECT_EQ(window("UI_GeneralRewardWindow(Clone)"), nullptr);
    EXPECT_EQ(window("UI_AdsTipPanel(Clone)"), nullptr);

    // Leaving offers a piece for a video; its close keeps the album, its exit leaves.
    press(album->find("Canvas/bg/btn_close"));
    run(0.6);
    engine::Node* offer = album->find("Canvas/UI_AdsTipPanel(Clone)");
    ASSERT_NE(offer, nullptr);
    press(offer->find("BG/btn_close"));
    run(0.6);
    EXPECT_NE(window("ui_collectionActivity(Clone)"), nullptr);
    press(album->find("Canvas/bg/btn_close"));
    run(0.6);
    press(album->find("Canvas/UI_AdsTipPanel(Clone)/BG/btn_exit"));
    run(0.6);
    EXPECT_EQ(window("ui_collectionActivity(Clone)"), nullptr);
    EXPECT_EQ(eventCount("event5_close"), 1);
    EXPECT_FALSE(Global::isOpenUIPanel);
}

TEST_F(EventWindowsTest, TheCollectionAlbumSaysWhenPiecesAreShort) {
    enterOn(engine::DateTime::ymd(2026, 7, 5, 10));
    GameData::mCollectionActivityData.clear();
    zub::Common::GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 3);
    Collection::Instance().ClearData();
    ui_collection* album = ui_collection::ShowView(3);
    ASSERT_NE(album, nullptr);
    steps(1);
    PlayerData::m_tradePuzzle = 0;
    album->JudgePage();
    press(album->node()->find("Canvas/content/bottom/box"));
    EXPECT_EQ(eventCount("event3_r0make_tap"), 0);  // the shortage toast, nothing else
    EXPECT_FALSE(album->node()->find("Canvas/content/libao")->activeSelf());
    press(album->node()->find("Canvas/bg/btn_close"));
    EXPECT_EQ(eventCount("event3_close"), 1);
}

}  // namespace

namespace {

// Every kind the shipped schedule runs in 2027 and 2028 opens its window from the lobby, and
// the cards of a round would carry its mark.
TEST_F(EventWindowsTest, EveryScheduledEventOpensItsWindowFromTheLobby) {
    std::map<int, engine::DateTime> firstDay;
    {
        ActiveEventManager::init();
        for (engine::DateTime d = engine::DateTime::ymd(2027, 1, 1);
             d < engine::DateTime::ymd(2029, 1, 1); d = d.addDays(1)) {
            engine::Clock::setFixed(d.addHours(12));
            ActiveEventManager::updateActiveEvent();
            firstDay.emplace(ActiveEventManager::curActive, d.addHours(12));
        }
    }
    EXPECT_GE(firstDay.size(), 6u);
    for (const auto& [kind, day] : firstDay) {
        SCOPED_TRACE(kind);
        ActiveEventManager::clear();
        Global::isOpenUIPanel = false;
        enterOn(day);
        ASSERT_EQ(ActiveEventManager::curActive, kind);
        const ActiveEvent* event = ActiveEventManager::getActiveEvent(kind);
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(engine::Files::exists(engine::Resources::dataDir() /
                                          (event->getMarkIconPath() + ".png")))
            << event->getMarkIconPath();
        press(find("UI_Choose/LeftPart/activeEvent"));
        const bool album = ActiveEventManager::isAlbumKind(kind);
        EXPECT_NE(window(album ? (kind == 3 ? "ui_collectionActivityCh(Clone)"
                                            : "ui_collectionActivity(Clone)")
                               : "UI_tradePanel(Clone)"),
                  nullptr);
        if (album) {
            EXPECT_GT(GameData::mCollectionActivityData.size(), 0u);
        }
        leaveLobby();
        engine::Engine::reset();
    }
}

}  // namespace

namespace {

TEST_F(EventWindowsTest, TheBannerAndItsButtonFollowTheKind) {
    enterOn(engine::DateTime::ymd(2026, 3, 11, 10));
    struct Case {
        int kind;
        const char* show;
        const char* button;
    };
    for (const Case c : {Case{2, "autowindow_event4_show", "Start Now!"}, Case{3, "", "Start Now!"},
                         Case{0, "autowindow_event2_show", "PLAY NOW"},
                         Case{11, "autowindow_event11_show", "PLAY NOW"}}) {
        SCOPED_TRACE(c.kind);
        const int before = static_cast<int>(analytics->eventNames().size());
        auto* pop = UI_activeEventPopUp::showDialog(c.kind);
        ASSERT_NE(pop, nullptr);
        const auto names = analytics->eventNames();
        EXPECT_EQ(names.size() - static_cast<size_t>(before), *c.show ? 1u : 0u);
        if (*c.show) {
            EXPECT_EQ(names.back(), c.show);
        }
        EXPECT_EQ(text(pop->node(), "Canvas/Panel/bg/enter_Btn/txt"), c.button);
        const auto& ui = *GameData::mActiveEventUIData.find(c.kind);
        EXPECT_EQ(
            pop->node()->find("Canvas/Panel/bg/giftImg")->getComponent<engine::Image>()->sprite,
            ui->m_popIcon);
        pop->node()->destroy();
        steps(1);
    }
}

}  // namespace
