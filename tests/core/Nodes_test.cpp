// The small part look-ups every screen uses: an empty path is the node itself, which the lists'
// routed look-ups lean on ("the part, then nothing below it").

#include <gtest/gtest.h>

#include "core/Nodes.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Resets the engine on both sides of a test, so no test depends on engine state left by the one
// before.
class NodesTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Engine::reset(); }
    void TearDown() override { engine::Engine::reset(); }
};

TEST_F(NodesTest, AnEmptyPathIsTheNodeItself) {
    engine::Node* window = engine::Node::create("window");
    engine::Node* label = engine::Node::create("label", window);
    auto* text = label->addComponent<engine::Text>();
    auto* button = label->addComponent<engine::Button>();

    nodes::setActive(label, "", false);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(nodes::isShown(label, ""));
    nodes::setActive(label, "", true);
    EXPECT_TRUE(nodes::isShown(label, ""));

    nodes::setText(label, "", "Free");
    EXPECT_EQ(text->text, "Free");
    nodes::setInteractable(label, "", false);
    EXPECT_FALSE(button->interactable);

    // The two handlers add different amounts, so the sum tells them apart: 11 means that both ran
    // once, 1 or 10 that one of them was lost.
    int taps = 0;
    nodes::onTap(label, "", [&taps] { ++taps; });
    nodes::addTap(label, "", [&taps] { taps += 10; });
    button->onClick.invoke();
    EXPECT_EQ(taps, 11);

    EXPECT_EQ(nodes::at(label, ""), label);
    EXPECT_EQ(nodes::comp<engine::Text>(label, ""), text);
}

// Calls with nothing to act on have to return quietly; a crash is the failure here. The window
// stays active, which shows that a path without a match does not fall back to the base node, as an
// empty path does.
TEST_F(NodesTest, AMissingBaseOrPartDoesNothing) {
    engine::Node* window = engine::Node::create("window");
    nodes::setActive(nullptr, "", false);
    nodes::setText(nullptr, "", "x");
    nodes::setActive(window, "nowhere", false);
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(nodes::at(nullptr, ""), nullptr);
    EXPECT_FALSE(nodes::isShown(window, "nowhere"));
}

}  // namespace
