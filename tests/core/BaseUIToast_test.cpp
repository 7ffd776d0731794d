/*
 * Drives the toast calls of BaseUI on a panel and checks the nodes they leave under it: order,
 * size, position, colour and lifetime. Tests show a message, advance the fixture's clock with run
 * (by a span) or runUntil (to a time since the start), then look the nodes up by name. Positions
 * are measured from the panel's centre, so its edges lie at y = -640 and 640. A toast lives 2.1
 * seconds: one second of rise, a half-second hold and a 0.6 second fade.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/BaseUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

using engine::Image;
using engine::Node;
using engine::Text;
using zub::UI::BaseUI;

namespace {

class ToastTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A portrait panel 1280 units high: the toast starts at -440 and ends at -240.
        panel = rectNode("Panel", canvasNode, {720, 1280});
    }
    void show(const std::string& text) {
        BaseUI::ShowToast(panel, text, 1, 1, 1, 1, "Sprite/img_toastbg", 20);
    }
    // Null means that no such node exists. Every toast uses the same two names, so with two toasts
    // alive the lookup cannot tell them apart.
    Node* bg() const { return panel->node()->find("toastbg"); }
    Node* label() const { return panel->node()->find("toastText"); }

    engine::RectTransform* panel = nullptr;
};

TEST_F(ToastTest, BuildsBackgroundAndTextSizedToTheText) {
    show("Need More Gold");
    ASSERT_NE(bg(), nullptr);
    ASSERT_NE(label(), nullptr);
    // The background is drawn first, under the text.
    EXPECT_LT(bg()->siblingIndex(), label()->siblingIndex());

    auto* img = bg()->getComponent<Image>();
    auto* txt = label()->getComponent<Text>();
    ASSERT_NE(img, nullptr);
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(img->sprite, "Sprite/img_toastbg");
    EXPECT_EQ(txt->text, "Need More Gold");
    EXPECT_EQ(txt->fontSize, 20);
    EXPECT_EQ(txt->color, engine::Color::white());
    EXPECT_EQ(txt->alignment, engine::TextAnchor::MiddleCenter);

    float width = txt->preferredWidth() + 10;
    // Guards against a text that measures zero, where the size checks below would pass on the 10
    // units of padding alone.
    EXPECT_GT(width, 10);
    for (Node* n : {bg(), label()}) {
        auto* rt = engine::RectTransform::of(n);
        EXPECT_FLOAT_EQ(rt->size().x, width) << n->name();
        EXPECT_FLOAT_EQ(rt->size().y, 30) << n->name();
        EXPECT_EQ(n->localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_FLOAT_EQ(n->localPosition().x, 0);
        EXPECT_FLOAT_EQ(n->localPosition().y, -440);
    }
}

TEST_F(ToastTest, LongerTextWidensTheBackground) {
    show("Oops");
    float shortWidth = engine::RectTransform::of(bg())->size().x;
    // The first toast is still alive, as no time has passed. Without new names for its nodes, the
    // lookups below could find them again and compare the first width with itself.
    bg()->setName("first");
    label()->setName("firstText");
    show("Oops, lack of items! Time to start Bingos!");
    float longWidth = engine::RectTransform::of(bg())->size().x;
    EXPECT_GT(longWidth, shortWidth + 100);
    EXPECT_FLOAT_EQ(longWidth, label()->getComponent<Text>()->preferredWidth() + 10);
}

TEST_F(ToastTest, RisesForOneSecondThenFadesAndGoes) {
    show("You Get The Beer Gift");
    Node* b = bg();
    Node* t = label();
    // The raw pointers dangle once the toast is destroyed, so the checks at the end go through
    // these references.
    engine::NodeRef bRef(b), tRef(t);
    auto* img = b->getComponent<Image>();
    auto* txt = t->getComponent<Text>();

    run(0.5);  // OutQuad: three quarters of the way
    // OutQuad gives 1 - (1 - 0.5)^2 = 0.75, and 0.75 of the 200 unit rise is 150.
    EXPECT_NEAR(b->localPosition().y, -440 + 150, 0.01);
    EXPECT_NEAR(t->localPosition().y, -440 + 150, 0.01);
    EXPECT_FLOAT_EQ(txt->color.a, 1);

    run(0.5);  // t = 1.0: risen by 200
    EXPECT_FLOAT_EQ(b->localPosition().y, -240);
    EXPECT_FLOAT_EQ(t->localPosition().y, -240);

    run(0.5);  // t = 1.5: the fade has not begun
    EXPECT_FLOAT_EQ(img->color.a, 1);
    EXPECT_FLOAT_EQ(txt->color.a, 1);

    runUntil(1.8);  // about halfway through the 0.6 s fade, OutQuad
    // Uses now(), so the expected value follows the time actually reached. At 1.8 exactly, f is
    // 0.5 and alpha 0.25.
    double f = (now() - 1.5) / 0.6;
    double alpha = (1 - f) * (1 - f);
    EXPECT_NEAR(img->color.a, alpha, 1e-4);
    EXPECT_NEAR(txt->color.a, alpha, 1e-4);
    EXPECT_FLOAT_EQ(txt->color.r, 1);  // only the alpha fades
    EXPECT_EQ(b->localPosition().y, -240);

    runUntil(2.1 - 2 * kDt);
    EXPECT_TRUE(bRef && tRef);
    runUntil(2.1);  // faded out and destroyed in the same frame
    EXPECT_FALSE(bRef.alive());
    EXPECT_FALSE(tRef.alive());
    EXPECT_EQ(panel->node()->childCount(), 0);
}

TEST_F(ToastTest, EmptyTextShowsNothing) {
    show("");
    EXPECT_EQ(panel->node()->childCount(), 0);
    // A null parent only has to return without crashing, so there is nothing to compare
    // afterwards.
    BaseUI::ShowToast(nullptr, "no canvas", 1, 1, 1, 1, "Sprite/img_toastbg", 20);
    SUCCEED();
}

TEST_F(ToastTest, SecondToastIsDrawnOverTheFirst) {
    show("first");
    run(0.5);
    show("second");
    // A toast adds its background and then its text, so the texts sit at the odd indexes 1 and 3.
    ASSERT_EQ(panel->node()->childCount(), 4);
    EXPECT_EQ(panel->node()->child(1)->getComponent<Text>()->text, "first");
    EXPECT_EQ(panel->node()->child(3)->getComponent<Text>()->text, "second");
    // The clock reaches 2.2: the first toast ended at 2.1, while the second is 1.7 seconds old and
    // part way through its fade.
    run(1.7);  // the first is gone, the second still shows
    ASSERT_EQ(panel->node()->childCount(), 2);
    EXPECT_EQ(panel->node()->child(1)->getComponent<Text>()->text, "second");
}

TEST_F(ToastTest, TextOnlyToastHasNoBackground) {
    BaseUI::ShowToast(panel, "plain", 1, 0, 0, 1, 20);
    EXPECT_EQ(bg(), nullptr);
    ASSERT_NE(label(), nullptr);
    EXPECT_EQ(label()->getComponent<Text>()->color, (engine::Color{1, 0, 0, 1}));
    runUntil(2.1);
    EXPECT_EQ(panel->node()->childCount(), 0);
}

TEST_F(ToastTest, TopMessageSlidesInBelowTheTopEdge) {
    BaseUI::ShowTopMsg(panel, "top", 1, 1, 1, 1, "Sprite/img_toastbg", 20);
    ASSERT_NE(bg(), nullptr);
    float h = engine::RectTransform::of(bg())->size().y;
    EXPECT_FLOAT_EQ(h, label()->getComponent<Text>()->preferredHeight() + 10);
    // Starts with its lower edge on the panel's top edge, just out of view, and ends with its
    // upper edge there, having moved down by its own height.
    EXPECT_FLOAT_EQ(bg()->localPosition().y, 640 + h / 2);
    run(1.0);
    EXPECT_FLOAT_EQ(bg()->localPosition().y, 640 - h / 2);
    EXPECT_FLOAT_EQ(label()->localPosition().y, 640 - h / 2);
    runUntil(2.1);
    EXPECT_EQ(panel->node()->childCount(), 0);
}

}  // namespace
