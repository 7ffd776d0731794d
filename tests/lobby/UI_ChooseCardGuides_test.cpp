// The card chooser's guides, its bulb booster and its two videos on the real lobby scene: the
// first game's guide and its one tap gift, the new-mode guide from the welcome to the back
// button, the bulb taken only by a round, and the chip and power-up videos.

#include <memory>
#include <string>

#include "ChooserFixture.h"
#include "core/GuidView.h"
#include "engine/host/RecordingHost.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "player/AdsScript.h"
#include "player/UI_AdsTipPanel.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "support/PointerTap.h"

class ChooserGuideTest : public ChooserTest {
  protected:
    void SetUp() override {
        ChooserTest::SetUp();
        ads = std::make_shared<engine::RecordingAds>();
        engine::Host::setAds(ads);
        AdsScript::resetForTests();
        AdsScript::initAds();
    }
    void TearDown() override {
        AdsScript::resetForTests();
        ChooserTest::TearDown();
    }

    UI_ChooseCard* openCity(int city) {
        if (!lobby && !enterLobby()) return nullptr;
        run(0.6);
        lobby->keyChooseCard(city);
        run(1.0);
        return chooser();
    }
    void closeChooser() {
        tap(std::string(kChooser) + "/CloseBtn");
        run(1.5);
    }
    GuidView* guide() const {
        UI_ChooseCard* c = chooser();
        return c && c->mTeachPanel ? c->mTeachPanel->getComponent<GuidView>() : nullptr;
    }
    // A player who never paid, a week past the first start, with videos left.
    static void videosAllowed() {
        PlayerData::m_payCount = 0;
        PlayerData::m_firstLoginTime = engine::DateTime::ymd(2026, 3, 1, 10, 0, 0);
        PlayerData::adsCount = 3;
        PlayerData::lastShowAdsTime = engine::DateTime::ymd(2026, 3, 10);
        PlayerData::adsBtnShowCount = 0;
    }

    std::shared_ptr<engine::RecordingAds> ads;
};

TEST_F(ChooserGuideTest, TheFirstGamesTapGiftIsPaidOnceHoweverTheGuideIsLeft) {
    // A new player: the first game's guide is on.
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_TRUE(PlayerData::mTeachGame2);
    const int chips = PlayerData::Chip();
    ASSERT_NE(openCity(0), nullptr);
    EXPECT_NE(find(std::string(kChooser) + "/TeachPanel2(Clone)"), nullptr);
    EXPECT_EQ(textAt(std::string(kChooser) + "/UI_welcome(Clone)/bg/Text"),
              "Let's start enjoying the game with Two Cards!");
    EXPECT_EQ(eventCount("show_start"), 1);

    clickChooser("mask/choosecard/FourCards");
    EXPECT_EQ(PlayerData::Chip(), chips + 40);
    EXPECT_EQ(PlayerData::mCardNum, 2);  // the guide keeps two cards
    clickChooser("mask/choosecard/OneCards");
    EXPECT_EQ(PlayerData::Chip(), chips + 40);
    EXPECT_EQ(eventCount("tap_start"), 2);

    clickChooser("CloseBtn");
    run(1.5);
    ASSERT_NE(openCity(0), nullptr);
    clickChooser("mask/choosecard/FourCards");
    EXPECT_EQ(PlayerData::Chip(), chips + 40);
    EXPECT_EQ(PlayerData::mCardNum, 2);
}

// The first game's guide keeps its hole on Play, whatever a finger meets while the chooser slides
// in: the rules page is not offered (it slid Play out of the hole for good), and a window opened
// from a button beside the chooser slides it away and back, after which the hole is on Play again.
TEST_F(ChooserGuideTest, TheFirstGamesGuideAlwaysLeadsToPlay) {
    ASSERT_NE(enterLobby(), nullptr);
    ASSERT_TRUE(PlayerData::mTeachGame2);
    run(3.1);
    ASSERT_TRUE(pointertest::tap(find("UI_welcome(Clone)/Panel"))) << "the host's welcome";
    run(1.5);
    ASSERT_TRUE(pointertest::tap(find("UI_Choose/scrollView/content/ButtonRealm/btn_enter")));
    run(0.1);  // sliding in, before the guide
    ASSERT_NE(chooser(), nullptr);
    EXPECT_FALSE(find(std::string(kChooser) + "/InfoBtn")->activeSelf());
    chooser()->keyInfo();  // nothing, as a stray call
    run(0.35);
    ASSERT_TRUE(pointertest::tap(find("UI_Choose/CLeftPart/activeEvent")));
    run(1.0);
    engine::Node* board = engine::Node::findInScene("UI_tradePanel(Clone)");
    ASSERT_NE(board, nullptr) << "the event's window over the chooser";
    ASSERT_TRUE(pointertest::tap(board->find("Canvas/Panel/Bg/btn_close")));
    run(3.0);
    ASSERT_NE(find(std::string(kChooser) + "/TeachPanel2(Clone)"), nullptr);
    EXPECT_TRUE(pointertest::tap(find(std::string(kChooser) + "/mask/choosecard/Play")))
        << "a finger reaches Play through the guide";
}

TEST_F(ChooserGuideTest, TheNewModeGuideLeadsThroughTheTreasureRulesAndBack) {
    returningPlayer(3);
    PlayerData::mIsTeachNewMode = false;
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    lobby->keyChooseCard(1);  // Stonehenge has a treasure mode
    run(0.75);                // the entrance ends and the guide starts
    engine::Node* welcome = find("UI_welcome(Clone)");
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(textAt("UI_welcome(Clone)/bg/Text"),
              "Congratulations! You find a new bingo mode! Let's Try!");
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->mTarget.get(), find(std::string(kChooser) + "/choose_mode/btn_treasure"));

    // The welcome is not dismissed before its entrance is over.
    tap("UI_welcome(Clone)/Panel");
    run(0.2);
    EXPECT_NE(find("UI_welcome(Clone)"), nullptr);
    run(1.0);
    tap("UI_welcome(Clone)/Panel");
    run(0.5);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);

    clickChooser("choose_mode/btn_treasure");
    EXPECT_EQ(guide()->mTarget.get(), find(std::string(kChooser) + "/InfoBtn"));
    EXPECT_EQ(guide()->mDescrib->text, "Here to check the new mode rule!");
    clickChooser("InfoBtn");
    run(0.6);
    EXPECT_EQ(guide()->mTarget.get(), find(std::string(kChooser) + "/BackBtn"));
    clickChooser("BackBtn");
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(PlayerData::mIsTeachNewMode);

    // Finished: the next visit shows neither the welcome nor the guide.
    clickChooser("CloseBtn");
    run(1.5);
    lobby->keyChooseCard(1);
    run(1.0);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    EXPECT_EQ(guide(), nullptr);
}

// The same road with a finger: every tap goes through the event system, so a guide mask that
// swallows touches it should let through stops the road here.
TEST_F(ChooserGuideTest, TheNewModeGuideIsPlayedThroughWithRealTaps) {
    returningPlayer(12);
    PlayerData::mIsTeachNewMode = false;
    ASSERT_NE(enterLobby(), nullptr);
    run(0.6);
    lobby->keyChooseCard(1);
    run(0.75);
    ASSERT_NE(guide(), nullptr);
    const std::string c = std::string(kChooser) + "/";
    auto finger = [&](const std::string& path, double settle) {
        engine::Node* n = find(path);
        ASSERT_NE(n, nullptr) << path;
        ASSERT_TRUE(n->activeInHierarchy()) << path;
        pointertest::tapOn(n);
        run(settle);
    };

    run(1.0);  // the welcome's entrance
    finger("UI_welcome(Clone)/Panel", 0.5);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    run(1.0);  // the hole settles on the treasure button
    finger(c + "choose_mode/btn_treasure", 0.1);
    EXPECT_NE(Global::mCurGameMode, GameMode_normal);
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->mTarget.get(), find(c + "InfoBtn"));
    run(1.0);
    finger(c + "InfoBtn", 0.1);
    EXPECT_TRUE(find(c + "BackBtn")->activeSelf());
    run(1.5);  // the rules slide in and the hole moves to the back button
    EXPECT_EQ(guide()->mTarget.get(), find(c + "BackBtn"));
    finger(c + "BackBtn", 0.1);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(PlayerData::mIsTeachNewMode);

    // The chooser works as usual afterwards, and its close stores the finished guide.
    run(1.0);
    finger(c + "CloseBtn", 1.5);
    EXPECT_EQ(chooser(), nullptr);
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_TRUE(PlayerData::mIsTeachNewMode);
    lobby->keyChooseCard(1);
    run(1.0);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    EXPECT_EQ(guide(), nullptr);
    finger(c + "choose_mode/btn_normal", 0.1);
    EXPECT_EQ(Global::mCurGameMode, GameMode_normal);
    EXPECT_TRUE(find(c + "mask/choosecard")->activeInHierarchy());
}

TEST_F(ChooserGuideTest, AFeaturedEntryNeverShowsTheNewModeGuide) {
    returningPlayer(8);
    PlayerData::mIsTeachNewMode = false;
    ASSERT_NE(enterLobby(), nullptr);
    lobby->keyModeEntrance(-1);
    run(0.6);
    tap("UI_Entrances(Clone)/panel/content/escape");
    run(1.0);
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(find("UI_welcome(Clone)"), nullptr);
    EXPECT_EQ(guide(), nullptr);
    // The featured chooser shows the newest city's collection, under the mode's name.
    EXPECT_EQ(textAt(std::string(kChooser) + "/mask/choosecard/Collection/Title/name"), "Shanghai");
    EXPECT_EQ(textAt(std::string(kChooser) + "/mask/title/icon"), "GREAT ESCAPE");
}

TEST_F(ChooserGuideTest, TheBulbIsTakenOnlyWhenTheRoundStarts) {
    returningPlayer(3);
    PlayerData::setChip(10000);
    for (int bulbs : {0, 1}) {
        PlayerData::mTipTimes = bulbs;
        ASSERT_NE(openCity(0), nullptr);
        EXPECT_FALSE(PlayerData::isOpenTip);
        EXPECT_EQ(textAt(std::string(kChooser) + "/Btn_changeTipState/Text"), bulbs ? "x1" : "x0");
        tapChooser("Btn_changeTipState");
        tapChooser("Btn_changeTipState");  // it cannot be switched off again
        EXPECT_EQ(PlayerData::isOpenTip, bulbs > 0) << bulbs;
        EXPECT_EQ(PlayerData::mTipTimes, bulbs);
        EXPECT_EQ(eventCount("card_daub"), bulbs == 0 ? 2 : 4);
        if (bulbs == 0) {
            closeChooser();
            continue;
        }
        tapChooser("mask/choosecard/Play");
        run(1.0);
        EXPECT_EQ(PlayerData::mTipTimes, 0);
        EXPECT_TRUE(PlayerData::isOpenTip);  // the round reads it
    }
}

TEST_F(ChooserGuideTest, TheBoosterCountsItsSwitchOnsUpToTen) {
    returningPlayer(3);
    PlayerData::mTipTimes = 5;
    engine::Settings::setInt("useTipNum", 9);
    for (int expected : {10, 10}) {
        ASSERT_NE(openCity(0), nullptr);
        tapChooser("Btn_changeTipState");
        EXPECT_EQ(engine::Settings::getInt("useTipNum"), expected);
        closeChooser();
    }
}

TEST_F(ChooserGuideTest, ShortOfChipsPlayOffersAVideoForOneCardsPrice) {
    returningPlayer(5);
    videosAllowed();
    PlayerData::mCardNum = 4;
    PlayerData::mRatio = 2;
    PlayerData::setChip(10);
    ASSERT_NE(openCity(0), nullptr);
    tapChooser("mask/choosecard/Play");
    engine::Node* panel = find(std::string(kChooser) + "/UI_AdsTipPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    auto* offer = panel->getComponent<UI_AdsTipPanel>();
    ASSERT_EQ(offer->rewardList.size(), 1u);
    EXPECT_EQ(offer->rewardList[0].rewardId(), 12);
    EXPECT_EQ(offer->rewardList[0].rewardNum, 200);  // one card at bet 2
    run(0.6);
    offer->m_collectBtn->click();
    ads->fireVideoRewarded();
    ads->fireVideoClosed();
    steps(2);
    EXPECT_EQ(PlayerData::Chip(), 210);
    EXPECT_EQ(PlayerData::adsCount, 2);
    EXPECT_EQ(PlayerData::lastShowAdsTime, engine::Clock::now());
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());
}

TEST_F(ChooserGuideTest, WithoutAVideoNothingIsGranted) {
    returningPlayer(5);
    videosAllowed();
    ads->videoAvailable = false;
    PlayerData::setChip(10);
    ASSERT_NE(openCity(0), nullptr);
    tapChooser("mask/choosecard/Play");
    engine::Node* panel = find(std::string(kChooser) + "/UI_AdsTipPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    run(0.6);
    panel->getComponent<UI_AdsTipPanel>()->m_collectBtn->click();
    steps(2);
    EXPECT_EQ(PlayerData::Chip(), 10);
    EXPECT_EQ(PlayerData::adsCount, 3);
    EXPECT_NE(engine::Node::findInScene("MsgDialog(Clone)"), nullptr);
}

TEST_F(ChooserGuideTest, TheFloatingButtonCrossesOnceAndPaysARandomPowerUp) {
    returningPlayer(5);
    videosAllowed();
    PlayerData::adsBtnShowCount = 2;
    PlayerData::lastShowAdsBtnTime = engine::DateTime::ymd(2026, 3, 10);
    ASSERT_NE(openCity(0), nullptr);  // no mode choice: a pass may start
    engine::Node* button = find(std::string(kChooser) + "/btn_ads");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(PlayerData::adsBtnShowCount, 1);
    EXPECT_TRUE(engine::Tweens::isTweening(button));
    tapChooser("btn_ads");
    engine::Node* panel = find(std::string(kChooser) + "/UI_AdsTipPanel(Clone)");
    ASSERT_NE(panel, nullptr);
    auto* offer = panel->getComponent<UI_AdsTipPanel>();
    EXPECT_EQ(offer->rewardList[0].rewardId(), 16);
    run(0.6);
    offer->m_collectBtn->click();
    ads->fireVideoRewarded();
    ads->fireVideoClosed();
    steps(2);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_EQ(PlayerData::lastShowAdsBtnTime, engine::Clock::now());
    EXPECT_NE(engine::Node::findInScene("UI_GeneralRewardWindow(Clone)"), nullptr);
    // The next pass waits the minute out.
    run(2.0);
    EXPECT_FALSE(button->activeSelf());
}
