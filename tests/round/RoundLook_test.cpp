// A seeded two-card round drawn offscreen at the moments a player sees: the set-up, the middle
// of the round with daubs, a claim, and the end. Each picture is checked by facts that survive
// a change of art: every card is drawn with its skin, a daubed cell looks unlike an undaubed one,
// every picture named is the art pipeline's, and no text runs outside its rectangle.
// BINGO_LOOK_DIR=folder writes the four pictures there.

#include <cstdlib>

#include "core/Nodes.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "support/LookSupport.h"
#include "support/PointerTap.h"

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

class RoundLookTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        ASSERT_TRUE(target_.ok());
        noRivals();
        engine::Random::seed(7);
        ASSERT_NE(enterRound(2), nullptr);
        skipReady();
        gm->mTime = gm->mTimeCount = 1000;
        run(1.5);
    }

    engine::Renderer& renderer() { return target_.renderer(); }

    void draw(const char* name) { looktest::draw(renderer(), name); }

    // The mean colour of a 7 x 7 patch of pixels around a world point.
    Color patch(engine::Vec3 world) {
        const Vec2 c = engine::worldToScreenPoint(world);
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (auto p = renderer().pixel({c.x + dx, c.y + dy})) {
                    r += p->r, g += p->g, b += p->b;
                    ++n;
                }
        return n ? Color{r / n, g / n, b / n, 1} : Color{};
    }
    static float distance(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }

    // A point of the card's frame: inside its rectangle, below its cells, right of its button.
    static engine::Vec3 framePoint(Node* card) {
        auto corners = engine::RectTransform::of(card)->worldCorners();
        const engine::Vec3 lowLeft = corners[0], upRight = corners[2];
        return {lowLeft.x + (upRight.x - lowLeft.x) * 0.88f,
                lowLeft.y + (upRight.y - lowLeft.y) * 0.06f, 0};
    }

    void expectTextsFit(const char* name) {
        for (engine::Text* t : gm->node()->getComponentsInChildren<engine::Text>()) {
            if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
            engine::Rect r = t->rectTransform()->rect();
            // Running text wraps inside its width; what must fit then is its height.
            const bool wraps = t->horizontalOverflow == engine::HorizontalWrap::Wrap &&
                               t->text.find(' ') != std::string::npos && t->font.empty();
            if (!wraps) {
                EXPECT_LE(t->preferredWidth(), r.w + 1)
                    << name << " " << t->node()->name() << ": \"" << t->text << "\"";
            }
            EXPECT_LE(t->preferredHeight(), r.h + 1) << name << " " << t->node()->name();
        }
    }

    // The pictures of the round's own parts, of the cards and of what shows on them (marks,
    // balls) are the art pipeline's.
    void expectPicturesShipped(const char* name, std::initializer_list<const char*> parts = {}) {
        std::vector<engine::Image*> images;
        for (int k = 0; k < 2; ++k)
            for (engine::Image* img : gm->cardNode(k)->getComponentsInChildren<engine::Image>())
                images.push_back(img);
        for (const char* path :
             {"bg", "ballMask", "lasyBingoBg", "btnBack", "btnOption", "openAllballs",
              "overProgress", "end_anima/ribbon", "img_perefectdaub"})
            if (auto* img = nodes::comp<engine::Image>(gm->node(), path)) images.push_back(img);
        for (engine::Node* ball : gm->node()->find("ballMask/ballBg")->children())
            images.push_back(ball->getComponent<engine::Image>());
        for (const char* path : parts) {
            Node* n = Node::findInScene(path);
            ASSERT_NE(n, nullptr) << path;
            for (engine::Image* img : n->getComponentsInChildren<engine::Image>())
                images.push_back(img);
        }
        for (engine::Image* img : images) {
            if (!img || !img->node()->activeInHierarchy() || img->sprite.empty()) continue;
            // marks of buried items and events are the power-ups' pictures
            if (img->sprite.starts_with("Sprite/Item/")) continue;
            EXPECT_TRUE(renderer().sprites().hasPicture(img->sprite))
                << name << " " << img->node()->name() << ": " << img->sprite;
        }
    }

    void expectCardsSkinned() {
        for (int k = 0; k < 2; ++k) {
            Node* card = gm->cardNode(k);
            auto* skin = card->find("Image")->getComponent<engine::Image>();
            EXPECT_EQ(skin->sprite, gm->img_boardbg);
            renderer().render();
            const Color with = patch(framePoint(card));
            skin->setEnabled(false);
            renderer().render();
            const Color without = patch(framePoint(card));
            skin->setEnabled(true);
            EXPECT_GT(distance(with, without), 0.15f) << "card " << k << " shows its skin";
        }
    }

    // Daubs every called number of the first two columns.
    void daubCalled() {
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 10; ++c)
                if (gm->isCalled(number(k, c / 5, c % 5)) && !daubed(k, c / 5, c % 5))
                    daub(k, c / 5, c % 5);
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(RoundLookTest, TheRoundAtItsFourMoments) {
    draw("round_setup");
    expectCardsSkinned();
    expectPicturesShipped("set-up");
    expectTextsFit("set-up");

    // mid-round: a few balls from the first columns, most of them daubed
    for (int r = 0; r < 4; ++r) call(number(0, 0, r));
    for (int r = 1; r < 4; ++r) call(number(1, 1, r));
    daubCalled();
    const int undaubed = number(0, 1, 4);
    call(undaubed);
    run(1);
    draw("round_daubs");
    expectPicturesShipped("mid-round");
    expectTextsFit("mid-round");
    ASSERT_TRUE(daubed(0, 0, 1));
    ASSERT_FALSE(daubed(0, 1, 4));
    EXPECT_GT(distance(patch(gm->cellNode(0, 0, 1)->position()),
                       patch(gm->cellNode(0, 1, 4)->position())),
              0.3f)
        << "a daubed cell looks unlike an undaubed one";

    // a claim: card 0's first column completed
    call(number(0, 0, 4));
    daub(0, 0, 4);
    run(0.5);
    ASSERT_EQ(gm->mBingoNum, 1);
    draw("round_claim");
    expectPicturesShipped("claim");
    expectTextsFit("claim");

    // game over: the room is empty, the end bar runs
    Global::mBingoCount = 0;
    gm->checkGameOver();
    run(1.5);
    draw("round_over");
    ASSERT_TRUE(gm->overProgress->node()->activeInHierarchy());
    expectCardsSkinned();
    expectPicturesShipped("game over");
    expectTextsFit("game over");
}

}  // namespace

namespace {

TEST_F(RoundLookTest, ThePanelsOfARound) {
    gm->keyOption();
    run(0.5);
    draw("round_pause");
    expectPicturesShipped("pause panel", {"Canvas/UI_GameOption(Clone)"});
    expectTextsFit("pause panel");
    EXPECT_TRUE(pointertest::tap(gm->mPausePanel.get(), "bg/btnHelp"));
    run(0.6);
    draw("round_help");
    expectPicturesShipped("help", {"Canvas/message"});
    expectTextsFit("help");
    EXPECT_TRUE(pointertest::tap(gm->node(), "message/bg/btnClose"));
    run(0.6);
    EXPECT_TRUE(pointertest::tap(gm->mPausePanel.get(), "bg/buttonContinue"));
    run(0.5);

    // a perfect round's end: the cards regrouped, the badge in
    for (int r = 0; r < 5; ++r) {
        const int n = number(0, 0, r);
        if (!gm->isCalled(n)) call(n);
        for (int k = 0; k < 2; ++k)
            for (int c = 0; c < 25; ++c)
                if (number(k, c / 5, c % 5) == n && !daubed(k, c / 5, c % 5)) daub(k, c / 5, c % 5);
    }
    run(2.5);
    gm->mPause = true;
    gm->startExitAnima();
    run(1.6);
    draw("round_perfect");
    expectPicturesShipped("perfect");
    expectTextsFit("perfect");
}

TEST_F(RoundLookTest, TheLessonsOfTheTutorialRound) {
    PlayerData::mTeachGame2 = true;
    call(number(0, 0, 0));
    run(1.2);
    draw("round_lesson");
    expectPicturesShipped("lesson", {"Canvas/TeachPanel2(Clone)"});
    expectTextsFit("lesson");
    daub(0, 0, 0);
    gm->mCanBingo[0] = 1;
    gm->playBingoAnimation(0);
    run(1.2);
    draw("round_cheer");
    expectPicturesShipped("cheer", {"Canvas/UI_welcome(Clone)"});
    expectTextsFit("cheer");
    PlayerData::mTeachGame2 = false;
}

// The round's last claim is a triple: its cover and the ROUND OVER ribbon both show, apart.
TEST_F(RoundLookTest, TheRibbonOfTheEndKeepsClearOfTheLastCover) {
    // two lines counted already; column B waits for its top cell to make the third
    for (int r = 1; r < 5; ++r) {
        if (!gm->isCalled(number(0, 0, r))) call(number(0, 0, r));
        if (!daubed(0, 0, r)) daub(0, 0, r);
    }
    run(2.5);
    Global::mBingoCount = 1;
    gm->mCanBingo[0] = 2;
    call(number(0, 0, 0));
    daub(0, 0, 0);
    run(0.6);
    draw("round_over_triple");
    ASSERT_TRUE(gm->mGameOver);
    Node* ribbon = gm->node()->find("end_anima");
    ASSERT_TRUE(ribbon->activeInHierarchy());
    const auto r = engine::RectTransform::of(ribbon->find("caption"))->worldCorners();
    int covers = 0;
    for (const auto& [cover, card] : gm->m_boardWithBingoEffect) {
        Node* title = cover ? cover->find("Image/title") : nullptr;
        if (!title || !title->activeInHierarchy()) continue;
        ++covers;
        EXPECT_EQ(title->getComponent<engine::Text>()->text, "TRIPLE!");
        const auto t = engine::RectTransform::of(title)->worldCorners();
        const bool apart =
            t[2].x <= r[0].x || r[2].x <= t[0].x || t[2].y <= r[0].y || r[2].y <= t[0].y;
        EXPECT_TRUE(apart) << "ROUND OVER lies over the cover's title";
    }
    EXPECT_EQ(covers, 1) << "the triple's cover is up";
    expectTextsFit("round over with a triple");
}

// Every rival's name stands on one line in its badge, between the portrait and the rank.
TEST_F(RoundLookTest, EveryRivalNameFitsItsBadge) {
    Node* name = gm->node()->find("RankingList/bg_rank/name");
    ASSERT_NE(name, nullptr);
    auto* text = name->getComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    ASSERT_GT(GameData::mRobotNameDic.size(), 0u);
    const engine::Rect box = text->rectTransform()->rect();
    for (const auto& [id, rival] : GameData::mRobotNameDic) {
        text->text = rival;
        EXPECT_LE(text->preferredWidth(), box.w) << rival;
    }
    text->text.clear();
}

}  // namespace

namespace {

// A four-card round: the preview of the second pair beside the cards, before and after SWAP.
class FourCardLookTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        ASSERT_TRUE(target_.ok());
        noRivals();
        engine::Random::seed(7);
        ASSERT_NE(enterRound(4), nullptr);
        skipReady();
        gm->mTime = gm->mTimeCount = 1000;
        run(4);
    }
    // a's world rectangle lies within b's, give or take a unit.
    static bool inside(Node* a, Node* b) {
        const auto i = engine::RectTransform::of(a)->worldCorners();
        const auto o = engine::RectTransform::of(b)->worldCorners();
        return i[0].x >= o[0].x - 1 && i[0].y >= o[0].y - 1 && i[2].x <= o[2].x + 1 &&
               i[2].y <= o[2].y + 1;
    }

    // The preview shows the two cards not played, whole and in the card's shape, inside its
    // panel and clear of the large pair; its labels name them and fit.
    void expectPreviewOf(int first, const char* label1, const char* label2) {
        Node* panel = gm->node()->find("bg_allballs");
        ASSERT_NE(panel, nullptr);
        const float panelLeft = engine::RectTransform::of(panel)->worldCorners()[0].x;
        for (int k = 0; k < 4; ++k) {
            Node* card = gm->cardNode(k);
            const bool shown = k == first || k == first + 1;
            ASSERT_EQ(card->parent() == gm->cardContent.get(), shown) << "card " << k + 1;
            if (shown) {
                EXPECT_TRUE(inside(card, panel)) << "card " << k + 1 << " inside the preview";
                const engine::Vec3 s = card->lossyScale();
                EXPECT_NEAR(s.x, s.y, 1e-4f) << "card " << k + 1 << " keeps its shape";
            } else {
                EXPECT_LE(engine::RectTransform::of(card)->worldCorners()[2].x, panelLeft + 1)
                    << "card " << k + 1 << " clear of the preview";
            }
        }
        EXPECT_EQ(gm->card1->text, label1);
        EXPECT_EQ(gm->card2->text, label2);
        for (engine::Text* t : {gm->card1.get(), gm->card2.get()}) {
            EXPECT_LE(t->preferredWidth(), t->rectTransform()->rect().w + 1) << t->text;
            EXPECT_LE(t->preferredHeight(), t->rectTransform()->rect().h + 1) << t->text;
        }
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(FourCardLookTest, ThePreviewShowsTheOtherPair) {
    looktest::draw(target_.renderer(), "round_four");
    expectPreviewOf(2, "Card3", "Card4");
    pointertest::tapOn(gm->changeBtn->node());
    run(1);
    looktest::draw(target_.renderer(), "round_four_swapped");
    expectPreviewOf(0, "Card1", "Card2");
    pointertest::tapOn(gm->changeBtn->node());
    run(1);
    expectPreviewOf(2, "Card3", "Card4");
}

}  // namespace
