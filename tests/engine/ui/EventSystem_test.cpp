/*
 * Feeds pointer, text and key input to the engine and checks which graphic, button, scroll area,
 * toggle or text field answers. Fed input takes effect in the next frame, so a gesture is a series
 * of feeds with steps() between or after them, as in drag(). Positions are written in canvas units
 * from the centre and turned into screen pixels by px(). The scroll tests build on the same
 * fixture and add a viewport 200 high with 600 of content, whose item is a button that competes
 * with the scroll area for the pointer.
 */
#include "engine/ui/EventSystem.h"

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDraw.h"

using namespace engine;

namespace {

class EventSystemTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        EventSystem::install();
    }
    // A button with an image, counting its clicks.
    Button* button(std::string_view name, Node* parent, Vec2 size, Vec2 pos, int* clicks) {
        Image* img = image(name, parent, size, pos);
        Button* b = img->node()->addComponent<Button>();
        // The listener keeps the pointer, so the counter has to outlive the clicks.
        b->onClick.add([clicks] { ++*clicks; });
        return b;
    }
    // One frame per position: the press, evenly spaced moves of which the last lands on the end
    // point, then the release. 60 pixels in 6 moves give 10 a frame. The cast matters, as an
    // integer i / moves would stay 0 until the last move.
    void drag(Vec2 from, Vec2 to, int moves) {
        Input::feedPointerPress(from);
        steps(1);
        for (int i = 1; i <= moves; ++i) {
            Input::feedPointerMove(from + (to - from) * (static_cast<float>(i) / moves));
            steps(1);
        }
        Input::feedPointerRelease(to);
        steps(1);
    }
};

TEST_F(EventSystemTest, TopmostTargetWinsBySortingOrderThenSiblingOrder) {
    Node* high = canvas("High", 2);
    Node* low = canvas("Low", 1);
    Image* back = image("Back", low, {200, 200});
    Image* front = image("Front", low, {100, 100});
    EXPECT_EQ(EventSystem::raycast(px(0, 0)), front);
    EXPECT_EQ(EventSystem::raycast(px(80, 80)), back);
    EXPECT_EQ(EventSystem::raycast(px(150, 0)), nullptr);
    // High was made first but has the larger sorting order, so its image beats those of Low
    // whatever the order of creation.
    Image* over = image("Over", high, {50, 50});
    EXPECT_EQ(EventSystem::raycast(px(0, 0)), over);
    EXPECT_EQ(EventSystem::raycastAll(px(0, 0)), (std::vector<Graphic*>{over, front, back}));
    over->raycastTarget = false;
    EXPECT_EQ(EventSystem::raycast(px(0, 0)), front);
    front->node()->setActive(false);
    EXPECT_EQ(EventSystem::raycast(px(0, 0)), back);
}

// One gathering of the screen answers many points as the single raycasts do, masks included.
TEST_F(EventSystemTest, GatheredTargetsAnswerEveryPointAsARaycastDoes) {
    Node* low = canvas("Low", 1);
    Node* high = canvas("High", 2);
    image("Back", low, {400, 400});
    image("Front", low, {100, 100});
    image("Over", high, {50, 50}, {120, 0});
    Node* view = box("View", low, {100, 100}, {0, 120});
    view->addComponent<RectMask2D>();
    image("Wide", view, {300, 50});
    // The points below meet, in turn, Front, Back, Over on the higher canvas, Wide inside its
    // mask, Back at (120, 120) where the mask cuts Wide off, and nothing at (300, 0).
    const std::vector<DrawItem> items = UiDraw::collect();
    for (Vec2 p : {px(0, 0), px(80, 80), px(120, 0), px(0, 120), px(120, 120), px(300, 0)})
        EXPECT_EQ(EventSystem::raycast(items, p), EventSystem::raycast(p)) << p.x << "," << p.y;
}

// Swallows touches outside a hole given in screen pixels.
class HoleFilter : public Component, public RaycastFilter {
  public:
    Rect hole;
    bool swallowAll = false;
    // True means the graphic takes the touch; false inside the hole lets it go on to what lies
    // below.
    bool isRaycastLocationValid(Vec2 p) override { return swallowAll || !hole.contains(p); }
};

TEST_F(EventSystemTest, RaycastFilterLetsTouchesThroughItsHole) {
    Node* c = canvas("Canvas");
    int clicks = 0;
    button("Target", c, {100, 100}, {200, 0}, &clicks);
    Image* mask = image("Mask", c, {960, 540});
    auto* filter = mask->node()->addComponent<HoleFilter>();
    // px(200, 0) is (680, 270), the centre of this rectangle, which spans x from 660 to 700.
    // px(240, 0) lies at x 720 and misses it.
    filter->hole = {660, 250, 40, 40};  // over the middle of the target
    EXPECT_EQ(EventSystem::raycast(px(200, 0))->node()->name(), "Target");
    EXPECT_EQ(EventSystem::raycast(px(-200, 0)), mask);
    tap(px(200, 0));
    EXPECT_EQ(clicks, 1);
    tap(px(240, 0));  // on the target but outside the hole: the mask takes it
    EXPECT_EQ(clicks, 1);
    filter->swallowAll = true;
    tap(px(200, 0));
    EXPECT_EQ(clicks, 1);
    filter->setEnabled(false);
    EXPECT_EQ(EventSystem::raycast(px(200, 0)), mask);
}

TEST_F(EventSystemTest, CanvasGroupsPassOrBlockTouches) {
    Node* c = canvas("Canvas");
    int below = 0, inside = 0;
    button("Below", c, {100, 100}, {}, &below);
    Node* panel = box("Panel", c, {100, 100});
    auto* group = panel->addComponent<CanvasGroup>();
    // Inside covers the same square as Below, and its panel comes later among the siblings, so it
    // gets the touch first.
    button("Inside", panel, {100, 100}, {}, &inside);
    tap(px(0, 0));
    EXPECT_EQ(inside, 1);
    group->interactable = false;  // still in the way, but unusable
    tap(px(0, 0));
    EXPECT_EQ(inside, 1);
    EXPECT_EQ(below, 0);
    group->blocksRaycasts = false;  // touches pass through the whole subtree
    tap(px(0, 0));
    EXPECT_EQ(below, 1);
    EXPECT_EQ(inside, 1);
}

TEST_F(EventSystemTest, MasksHideTheOutsideOfTheirChildrenFromTouches) {
    Node* c = canvas("Canvas");
    Image* back = image("Back", c, {400, 400});
    Node* view = box("View", c, {100, 100});
    view->addComponent<RectMask2D>();
    // At 300 wide it reaches 150 to each side, but the view shows just 50 of that: (40, 0) is in
    // and (120, 0) falls through to Back.
    Image* wide = image("Wide", view, {300, 50});
    EXPECT_EQ(EventSystem::raycast(px(40, 0)), wide);
    EXPECT_EQ(EventSystem::raycast(px(120, 0)), back);  // clipped away there
}

TEST_F(EventSystemTest, ButtonClicksOnReleaseOverItselfOnly) {
    Node* c = canvas("Canvas");
    int aClicks = 0, bClicks = 0;
    Button* a = button("A", c, {100, 100}, {-100, 0}, &aClicks);
    button("B", c, {100, 100}, {100, 0}, &bClicks);
    std::vector<std::string> log;
    a->onPress.add([&] { log.push_back("press"); });
    a->onRelease.add([&] { log.push_back("release"); });

    Input::feedPointerPress(px(-100, 0));
    steps(1);
    EXPECT_EQ(aClicks, 0);  // not before the release
    Input::feedPointerRelease(px(-90, 10));
    steps(1);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));

    // Press and release fed for one frame are both handled, in the order they were fed.
    Input::feedPointerPress(px(-100, 0));
    Input::feedPointerRelease(px(100, 0));  // released over the other button
    steps(1);
    EXPECT_EQ(aClicks, 1);
    EXPECT_EQ(bClicks, 0);
    Input::feedPointerPress(px(300, 0));  // pressed on nothing, released over A
    Input::feedPointerRelease(px(-100, 0));
    steps(1);
    EXPECT_EQ(aClicks, 1);

    a->interactable = false;
    tap(px(-100, 0));
    EXPECT_EQ(aClicks, 1);
    a->click();  // a scripted click runs the listeners anyway
    EXPECT_EQ(aClicks, 2);
}

TEST_F(EventSystemTest, ButtonListenersAreRemovedByIdAndCleared) {
    Node* c = canvas("Canvas");
    int first = 0, second = 0;
    Button* b = image("B", c, {50, 50})->node()->addComponent<Button>();
    int id = b->onClick.add([&] { ++first; });
    b->onClick.add([&] { ++second; });
    b->click();
    EXPECT_TRUE(b->onClick.remove(id));
    EXPECT_FALSE(b->onClick.remove(id));
    b->click();
    b->onClick.clear();
    b->click();
    // The first listener hears one click before its removal; the second hears that and the next,
    // and misses the third after clear().
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(EventSystemTest, ClickReachesTheNearestHandlerAboveTheHitGraphic) {
    Node* c = canvas("Canvas");
    int clicks = 0;
    Button* b = button("Btn", c, {100, 60}, {}, &clicks);
    image("Label", b->node(), {80, 20});  // a child graphic on top of the button
    // The label is hit but has no click handler, so the click goes up to its parent.
    tap(px(0, 0));
    EXPECT_EQ(clicks, 1);
}

class ScrollTest : public EventSystemTest {
  protected:
    void SetUp() override {
        EventSystemTest::SetUp();
        Node* c = canvas("Canvas");
        Image* view = image("Scroll", c, {200, 200});
        scroll = view->node()->addComponent<ScrollRect>();
        scroll->horizontal = false;
        RectTransform* content = rect(Node::create("Content", view->node()), {200, 600});
        // Anchors and pivot at the top centre make the content hang from the viewport's top edge:
        // its y is 0 at the top end and 600 - 200 = 400 at the bottom end.
        content->anchorMin = content->anchorMax = {0.5f, 1};
        content->pivot = {0.5f, 1};
        content->setAnchoredPosition({0, 0});
        scroll->content = content;
        item = button("Item", content->node(), {180, 50}, {}, &clicks);
        RectTransform* itemRect = RectTransform::of(item->node());
        itemRect->anchorMin = itemRect->anchorMax = {0.5f, 1};
        itemRect->setAnchoredPosition({0, -50});  // world y 50 while the content is at rest
        scroll->onBeginDrag.add([this](const PointerEventData&) { ++begins; });
        scroll->onEndDrag.add([this](const PointerEventData&) { ++ends; });
        scroll->onValueChanged.add([this](Vec2 p) { lastValue = p; });
        steps(1);
    }
    float contentY() { return scroll->content->anchoredPosition().y; }

    ScrollRect* scroll = nullptr;
    Button* item = nullptr;
    int clicks = 0, begins = 0, ends = 0;
    // Starts outside the 0 to 1 range of a normalized position, so a report can be told from no
    // report.
    Vec2 lastValue{-1, -1};
};

TEST_F(ScrollTest, DragOnAnItemMovesTheContentInsteadOfClicking) {
    // Without inertia the content stops with the pointer, which makes the distance exact.
    scroll->inertia = false;
    int released = 0;
    item->onRelease.add([&] { ++released; });
    Vec2 start = px(0, 50);
    ASSERT_EQ(EventSystem::raycast(start), item->node()->getComponent<Image>());
    // The drag starts once the pointer has moved the threshold; the content follows from there.
    drag(start, start + Vec2{0, 60}, 6);
    EXPECT_NEAR(contentY(), 60 - EventSystem::kDragThreshold, 1e-3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(released, 1);  // the item hears the pointer going up when the drag takes over
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    // The content has moved 50 of its 400 range, and the position counts down from 1 at the top,
    // giving 0.875.
    EXPECT_NEAR(lastValue.y, 1 - 50.f / 400, 1e-3f);
    // A wobble below the drag threshold is still a click.
    drag(px(0, 90), px(4, 95), 2);
    // The item has moved up by 50 to y 100, so a press at y 90 is still on it and inside the
    // viewport. The pointer goes about 6.4, short of the threshold.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
}

TEST_F(ScrollTest, ElasticContentSpringsBackAfterBeingPulledPastItsEdge) {
    scroll->inertia = false;
    Vec2 start = px(0, 0);
    Input::feedPointerPress(start);
    steps(1);
    Input::feedPointerMove(start - Vec2{0, 10});   // the drag starts here
    Input::feedPointerMove(start - Vec2{0, 110});  // pulls the top edge down by 100
    steps(1);
    float pulled = contentY();
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -100);  // the rubber band gives less than the pointer moved
    Input::feedPointerRelease(start - Vec2{0, 110});
    steps(64);
    EXPECT_NEAR(contentY(), 0, 0.5f);
}

TEST_F(ScrollTest, ContentOutsideTheViewportTakesNoTouchesEvenWithoutAMask) {
    scroll->inertia = false;
    scroll->content->setAnchoredPosition({0, 100});  // the item now sits above the viewport
    steps(1);
    // The item's centre is at 150 and its lower edge at 125, above the viewport's top edge at 100.
    ASSERT_NEAR(RectTransform::of(item->node())->worldCorners()[0].y, 125, 1e-3f);
    EXPECT_EQ(EventSystem::raycast(px(0, 150)), nullptr);
    tap(px(0, 150));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::raycast(px(0, 80)), scroll->node()->getComponent<Image>());
    scroll->content->setAnchoredPosition({0, 0});
    steps(1);
    tap(px(0, 50));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, NormalizedPositionMovesTheContent) {
    scroll->setVerticalNormalizedPosition(0);  // the bottom end
    // Position 0 is the bottom end, with the content 400 up; 0.5 gives half of that.
    EXPECT_NEAR(contentY(), 400, 1e-3f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
    scroll->setNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(contentY(), 200, 1e-3f);
    steps(1);
    EXPECT_NEAR(lastValue.y, 0.5f, 1e-4f);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndGroupsKeepOneOn) {
    Node* c = canvas("Canvas");
    auto* group = c->addComponent<ToggleGroup>();
    auto makeToggle = [&](const char* name, Vec2 pos, bool on) {
        Toggle* t = image(name, c, {50, 50}, pos)->node()->addComponent<Toggle>();
        t->isOn = on;
        t->setGroup(group);
        return t;
    };
    Toggle* a = makeToggle("A", {-100, 0}, true);
    Toggle* b = makeToggle("B", {100, 0}, false);
    std::vector<bool> seen;
    a->onValueChanged.add([&](bool on) { seen.push_back(on); });
    tap(px(100, 0));
    EXPECT_TRUE(b->isOn);
    EXPECT_FALSE(a->isOn);
    // The tap was on B; A hears once that the group has switched it off.
    EXPECT_EQ(seen, (std::vector<bool>{false}));
    tap(px(100, 0));  // the one that is on stays on
    EXPECT_TRUE(b->isOn);
    group->allowSwitchOff = true;
    tap(px(100, 0));
    EXPECT_FALSE(b->isOn);
}

TEST_F(EventSystemTest, ToggleOutlivesItsGroup) {
    Node* c = canvas("Canvas");
    Node* groupNode = box("Group", c, {10, 10});
    auto* group = groupNode->addComponent<ToggleGroup>();
    Toggle* t = image("T", c, {50, 50})->node()->addComponent<Toggle>();
    t->setGroup(group);
    // Going inactive, coming back and changing groups are moments when a toggle may deal with its
    // group. The step lets the destruction take effect first, so the group is gone by then.
    groupNode->destroy();
    steps(1);
    t->node()->setActive(false);  // leaves a group that is gone
    t->node()->setActive(true);
    t->setGroup(nullptr);
    tap(px(0, 0));
    EXPECT_FALSE(t->isOn);
}

TEST_F(EventSystemTest, InputFieldTakesTypedTextWhileFocused) {
    Node* c = canvas("Canvas");
    Image* bg = image("Field", c, {200, 40});
    auto* field = bg->node()->addComponent<InputField>();
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.add([&](const std::string& t) { ended.push_back(t); });
    Input::feedText("ignored");
    steps(1);
    // Text typed with no field in focus is dropped, not kept for the next field that gets it.
    EXPECT_EQ(field->text, "");
    tap(px(0, 0));
    EXPECT_TRUE(field->isFocused());
    Input::feedText("abc");
    Input::feedText("defg");
    // The limit cuts abcdefg to abcde; Backspace then leaves abcd, and Enter ends the edit. The
    // keys act after the text although all of it arrives in one frame.
    Input::feedEditKey(EditKey::Backspace);
    Input::feedEditKey(EditKey::Enter);
    steps(1);
    EXPECT_EQ(field->text, "abcd");
    EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));
    EXPECT_FALSE(field->isFocused());
    tap(px(0, 0));
    tap(px(300, 200));  // a press elsewhere ends the edit too
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(EventSystemTest, InputStateLastsOneFrame) {
    Input::feedPointerPress({10, 20});
    Input::feedBackKey();
    EXPECT_FALSE(Input::getMouseButtonDown(0));  // not before the next frame
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_TRUE(Input::getBackKeyDown());
    EXPECT_EQ(Input::mousePosition(), (Vec2{10, 20}));
    // The press and the back key show for the frame they arrive in; the held state stays until the
    // release.
    steps(1);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getBackKeyDown());
    EXPECT_TRUE(Input::getMouseButton(0));
    Input::feedPointerRelease({30, 20});
    steps(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonDown(5));
}

}  // namespace

namespace {

TEST_F(ScrollTest, InertiaKeepsTheContentMovingAfterAFlick) {
    Vec2 start = px(0, -50);
    // The fixture leaves inertia as it is by default, unlike the tests that switch it off. Three
    // moves of 20 pixels give the content some speed at the release, and it is still well inside
    // its range of 400, away from the elastic edges.
    drag(start, start + Vec2{0, 60}, 3);
    float atRelease = contentY();
    steps(4);
    EXPECT_GT(contentY(), atRelease);
    Vec2 v = scroll->velocity();
    steps(8);
    EXPECT_LT(scroll->velocity().y, v.y);  // decelerating
}

}  // namespace
