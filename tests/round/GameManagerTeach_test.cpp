// The tutorial round's lessons: the daub-alert lesson, the cheer at the first bingo, the
// bingo-button pointer and the number hints.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "round/ui_tipOnPress.h"
#include "shop/shopView.h"
#include "support/PointerTap.h"

namespace {

class TeachRoundTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        noRivals();
        PlayerData::mTeachGame2 = true;
        PlayerData::mTeachLastStep = false;
        Global::mShowTeachDaub = false;
        ASSERT_NE(enterRound(2), nullptr);
    }
    void TearDown() override {
        PlayerData::mTeachGame2 = false;
        Global::mShowTeachDaub = false;
        RoundTest::TearDown();
    }

    // Runs the round until a new ball has come (at most 30 s).
    int nextBall() {
        const size_t before = gm->mAllNum.size();
        for (int i = 0; i < 30 * 64 && gm->mAllNum.size() == before; ++i) steps(1);
        return gm->mAllNum.size() > before ? gm->mAllNum.back() : -1;
    }

    static engine::Node* lesson() { return engine::Node::findInScene("Canvas/TeachPanel2(Clone)"); }
    // Frames until a lesson panel is up (at most the given seconds).
    engine::Node* awaitLesson(double seconds) {
        for (int i = 0; i < seconds * 64 && !lesson(); ++i) steps(1);
        return lesson();
    }
    // A finger's tap on a part of the round, through the event system.
    void finger(engine::Node* n) {
        ASSERT_NE(n, nullptr);
        pointertest::tapOn(n);
        steps(1);
    }
    bool quitWorks() const {
        return gm->node()->find("btnBack")->getComponent<engine::Button>()->interactable;
    }
    // From the round's start to the meter's lesson: the daub lesson is played through.
    void upToTheMeterLesson() {
        skipReady();
        ASSERT_NE(awaitLesson(10), nullptr);
        run(1.5);
        finger(gm->cellNode(0, 0, 0));
        ASSERT_NE(awaitLesson(10), nullptr) << "the meter's lesson";
        run(1.5);
    }

    static int panels(const char* name) {
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        int n = 0;
        for (engine::Node* c : canvas->children()) n += c->name() == name;
        return n;
    }
};

TEST_F(TeachRoundTest, TheDaubAlertLessonWaitsForItsRing) {
    Global::mShowTeachDaub = true;
    gm->showDaubTeach();
    EXPECT_TRUE(gm->mPause);
    engine::Node* panel = engine::Node::findInScene("Canvas/TeachPanel2(Clone)");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textAt(panel, "txtbg/Text"), "Click the light bulb to activate Daub Alert!");
    run(0.9);
    EXPECT_TRUE(Global::mShowTeachDaub) << "the bulb is ignored while the ring shrinks";
    run(0.2);
    EXPECT_FALSE(Global::mShowTeachDaub);
    EXPECT_TRUE(gm->node()->find("btnBack")->getComponent<engine::Button>()->interactable);
}

TEST_F(TeachRoundTest, OneCheerAtTheFirstBingos) {
    skipReady();
    gm->mCanBingo[0] = gm->mCanBingo[1] = 1;
    gm->playBingoAnimation(0);
    gm->playBingoAnimation(1);
    EXPECT_EQ(panels("UI_welcome(Clone)"), 1);
    EXPECT_EQ(eventCount("show_morebingos"), 1);
    EXPECT_TRUE(gm->mPause);
    engine::Node* cheer = engine::Node::findInScene("Canvas/UI_welcome(Clone)");
    EXPECT_EQ(textAt(cheer, "bg/Text"), "WOOHOO! More Bingos, More Rewards!");
    engine::Node* press = cheer->find("Panel");
    ASSERT_NE(press, nullptr);
    run(0.5);
    EXPECT_FALSE(cheer->find("bg/tapHint")->activeSelf());
    EXPECT_TRUE(pointertest::tap(press));  // still fading in: nothing
    run(1);
    EXPECT_EQ(panels("UI_welcome(Clone)"), 1);
    EXPECT_TRUE(cheer->find("bg/tapHint")->activeSelf()) << "the round waits: it says to tap";
    EXPECT_TRUE(pointertest::tap(press));
    run(0.6);
    EXPECT_TRUE(gm->mPause);
    run(0.2);
    EXPECT_FALSE(gm->mPause);
    EXPECT_EQ(panels("UI_welcome(Clone)"), 0);

    run(3);
    gm->mCanBingo[0] = 2;
    gm->playBingoAnimation(0);
    EXPECT_EQ(panels("UI_welcome(Clone)"), 0) << "a later bingo shows no cheer";
}

TEST_F(TeachRoundTest, ThePointerPressesTheBingoButtonBeneath) {
    gm->showKeyBingoTeach();
    engine::Node* pointer = gm->mTeach.get();
    ASSERT_NE(pointer, nullptr);
    engine::Node* bingo = gm->cardNode(0)->find("btnBingo");
    engine::Node* frame = pointer->find("point");
    EXPECT_NEAR(frame->position().x, bingo->position().x, 0.01);
    EXPECT_NEAR(frame->position().y, bingo->position().y, 0.01);
    EXPECT_TRUE(pointertest::tap(frame));
    EXPECT_EQ(gm->mTeach.get(), nullptr) << "the bingo button removes the pointer";
    run(0.1);
    EXPECT_TRUE(gm->cardNode(0)->find("bad_bingo")->activeSelf()) << "no line yet";
}

TEST_F(TeachRoundTest, NumberHintsBlinkTheCalledNumbersAndPointAtOne) {
    skipReady();
    gm->mTime = gm->mTimeCount = 1000;
    gm->NewCreateNewBall();
    const int first = gm->mAllNum.back();
    daub(0, 0, 0);
    gm->NewCreateNewBall();
    const int second = gm->mAllNum.back();
    gm->mTeach.reset();
    gm->showTeachTips(second, true);
    ASSERT_NE(gm->mTeach.get(), nullptr);
    auto* text = gm->cellNode(0, 2, 0)->find("Text")->getComponent<engine::Text>();
    run(0.1);
    EXPECT_GT(text->color.r, 0.1f) << "the undaubed called number blinks";
    EXPECT_EQ(number(0, 2, 0), second);
    EXPECT_NE(first, second);
}

// The lessons one after the other: the daub lesson, the power-up lesson on the full meter, the
// daub-alert lesson after the power-up, closed by the bulb, which gives the quit button back.
TEST_F(TeachRoundTest, TheLessonsFollowOneAnother) {
    skipReady();
    for (int i = 0; i < 64 * 10 && !gm->mTeach; ++i) steps(1);
    ASSERT_TRUE(gm->mTeach);
    daub(0, 0, 0);
    run(1.5);
    ASSERT_NE(engine::Node::findInScene("TeachPanel2(Clone)"), nullptr) << "the power-up lesson";
    run(1.5);  // the ring closes in before the hole opens
    EXPECT_TRUE(pointertest::tap(gm->node(), "itemProg/iconBg"));
    run(1.4);
    EXPECT_EQ(engine::Node::findInScene("TeachPanel2(Clone)"), nullptr);
    run(0.2);
    engine::Node* lesson = engine::Node::findInScene("TeachPanel2(Clone)");
    ASSERT_NE(lesson, nullptr) << "the daub-alert lesson";
    EXPECT_EQ(textAt(lesson, "txtbg/Text"), "Click the light bulb to activate Daub Alert!");
    EXPECT_TRUE(gm->mPause);
    engine::Node* bulb = gm->node()->find("tip_falg");
    pointertest::tapWhere(bulb);  // the ring still closes in: ignored
    run(0.1);
    EXPECT_NE(engine::Node::findInScene("TeachPanel2(Clone)"), nullptr);
    run(1.2);
    EXPECT_TRUE(pointertest::tap(bulb));
    run(0.1);
    EXPECT_FALSE(gm->mPause);
    EXPECT_TRUE(Global::mShowFirstBouns);
    EXPECT_EQ(engine::Node::findInScene("TeachPanel2(Clone)"), nullptr);
    EXPECT_TRUE(gm->node()->find("btnBack")->getComponent<engine::Button>()->interactable);
}

// A bulb pressed before its lesson switches the alert on and leaves the lessons due: the meter's
// lesson and the bulb's still come, and the bulb's gives the quit button back.
TEST_F(TeachRoundTest, ABulbPressedEarlyLeavesTheLessonsAndTheQuitButton) {
    PlayerData::mTipTimes = 2;
    skipReady();
    EXPECT_FALSE(quitWorks());
    finger(gm->node()->find("tip_falg"));
    EXPECT_TRUE(PlayerData::isOpenTip);
    EXPECT_FALSE(Global::mShowFirstBouns);
    ASSERT_NE(awaitLesson(10), nullptr);
    run(1.5);
    finger(gm->cellNode(0, 0, 0));
    ASSERT_NE(awaitLesson(10), nullptr) << "the meter's lesson still comes";
    run(1.5);
    finger(gm->node()->find("itemProg/iconBg"));
    run(0.2);
    ASSERT_NE(awaitLesson(3), nullptr) << "the bulb's lesson still comes";
    run(1.5);
    finger(gm->node()->find("tip_falg"));
    run(0.1);
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_FALSE(gm->mPause);
    EXPECT_TRUE(quitWorks());
    EXPECT_EQ(PlayerData::mTipTimes, 1) << "one alert for the round";
}

// The bulb's lesson waits for the round's shop to close rather than cover it, and its OK ends it
// for a player who does not press the bulb.
TEST_F(TeachRoundTest, TheBulbsLessonWaitsForAnOpenWindowAndItsOkEndsIt) {
    upToTheMeterLesson();
    finger(gm->node()->find("itemProg/iconBg"));
    gm->keyShop(1);  // the player opens the power-up shop before the next lesson
    run(3.0);
    EXPECT_EQ(lesson(), nullptr) << "no lesson over the shop";
    engine::Node* shop = gm->node()->find("UI_ShopView(Clone)");
    ASSERT_NE(shop, nullptr);
    shop->getComponent<shopView>()->keyExit();
    run(1.5);
    ASSERT_NE(lesson(), nullptr) << "the lesson follows once the shop has gone";
    EXPECT_TRUE(gm->mPause);
    run(1.2);
    finger(lesson()->find("btn_exit"));
    run(0.1);
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_FALSE(gm->mPause);
    EXPECT_TRUE(Global::mShowFirstBouns);
    EXPECT_TRUE(quitWorks());
}

// The meter's lesson has its way out too: its OK goes on to the bulb's lesson.
TEST_F(TeachRoundTest, TheMeterLessonsOkGoesOnToTheBulb) {
    upToTheMeterLesson();
    finger(lesson()->find("btn_exit"));
    run(0.1);
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_FALSE(gm->mPause);
    ASSERT_NE(awaitLesson(2), nullptr);
    EXPECT_EQ(textAt(lesson(), "txtbg/Text"), "Click the light bulb to activate Daub Alert!");
    // The power-up, used later, starts no second bulb lesson.
    run(1.5);
    finger(lesson()->find("btn_exit"));
    finger(gm->node()->find("itemProg/iconBg"));
    run(2.0);
    EXPECT_EQ(lesson(), nullptr);
}

}  // namespace
