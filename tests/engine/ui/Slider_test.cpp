/*
 * Drives a slider through its setters and by writing its value directly, then checks the clamped
 * value, the events and the anchors it gives to the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include "UiTestSupport.h"

using namespace engine;

namespace {

class SliderTest : public uitest::UiTest {};

TEST_F(SliderTest, ValueIsClampedAndMovesTheFillAndHandle) {
    Node* bar = box("Bar", canvas("Canvas"), {200, 20});
    auto* slider = bar->addComponent<Slider>();
    RectTransform* fill = rect(Node::create("Fill", bar), {0, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    RectTransform* handle = rect(Node::create("Handle", bar), {10, 10});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->maxValue = 20;
    std::vector<float> seen;
    slider->onValueChanged.add([&](float v) { seen.push_back(v); });

    slider->setValue(5);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax, (Vec2{0.25f, 1}));
    // The fill is stretched over the 200 wide bar, so ending its anchor at 5 / 20 = 0.25 makes it
    // 50 wide.
    EXPECT_EQ(fill->size(), (Vec2{50, 20}));
    EXPECT_EQ(handle->anchorMin.x, 0.25f);
    slider->setValue(99);
    EXPECT_FLOAT_EQ(slider->value, 20);
    slider->setValue(20);  // no change, no event
    slider->setValueWithoutNotify(0);
    // The event carries the clamped 20, not the requested 99. The repeated 20 and the silent 0 add
    // nothing.
    EXPECT_EQ(seen, (std::vector<float>{5, 20}));

    slider->wholeNumbers = true;
    slider->setValue(12.6f);
    EXPECT_FLOAT_EQ(slider->value, 13);
    slider->direction = SliderDirection::RightToLeft;
    slider->value = 10;  // written directly: applied late in the frame
    steps(1);
    // From right to left the fill keeps its right end at 1 and its left end moves to 1 - 10 / 20.
    EXPECT_EQ(fill->anchorMin, (Vec2{0.5f, 0}));
    EXPECT_EQ(fill->anchorMax, (Vec2{1, 1}));
}

TEST_F(SliderTest, EmptyRangeShowsNothingFilled) {
    Node* bar = box("Bar", canvas("Canvas"), {200, 20});
    auto* slider = bar->addComponent<Slider>();
    slider->minValue = slider->maxValue = 3;
    slider->setValue(7);
    EXPECT_FLOAT_EQ(slider->value, 3);
    // The usual share would be 0 / 0 here, so an empty range has to give 0 instead. The slider
    // also has no fill or handle assigned.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0);
}

}  // namespace
