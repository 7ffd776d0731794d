// The round looks its scene's parts up through its own list: a part the scene lacks is logged
// once by path instead of leaving a control silently dead; the two-page card panel is only there
// when a scene brings it.

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "support/LogCapture.h"

namespace {

using PartsTest = RunningRoundTest;

TEST_F(PartsTest, APartTheSceneLacksIsLoggedOnceWithItsPathAndTheRoundGoesOn) {
    engine::Node* bulb = gm->node()->find("tip_falg");
    ASSERT_NE(bulb, nullptr);
    bulb->destroy();
    steps(1);
    testsupport::LogCapture log(engine::LogLevel::Warning);
    gm->startEnterAnima();
    gm->startEnterAnima();
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u) << log.joined();
    EXPECT_NE(lines.front().find("GameManager"), std::string::npos);
    EXPECT_NE(lines.front().find("tip_falg"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PartsTest, WithoutATwoPageScenePanelItsButtonDoesNothingAndSaysNothing) {
    ASSERT_FALSE(gm->mBoradPage);
    testsupport::LogCapture log(engine::LogLevel::Warning);
    gm->keyChangeBoard();
    EXPECT_TRUE(log.lines().empty()) << log.joined();
}

// A scene's two-page panel: a page whose height opens and closes, and its icons' labels.
struct PagePanel {
    engine::Node* page;
    engine::Text* first = nullptr;
    engine::Text* second = nullptr;
};

PagePanel addPage(GameManager* gm, bool withIcons) {
    PagePanel panel{engine::Node::create("page", gm->node())};
    panel.page->addComponent<engine::RectTransform>()->sizeDelta = {200, 0};
    gm->mBoradPage = panel.page;
    if (!withIcons) return panel;
    engine::Node* icons = engine::Node::create("boardIconBg", gm->node());
    for (const char* name : {"cardIcon1", "cardIcon2"}) {
        engine::Node* icon = engine::Node::create(name, icons);
        engine::Text* text = engine::Node::create("Text", icon)->addComponent<engine::Text>();
        (name[8] == '1' ? panel.first : panel.second) = text;
    }
    return panel;
}

TEST_F(PartsTest, TheTwoPagePanelOpensAndClosesAndRelabelsItsIcons) {
    const PagePanel panel = addPage(gm, true);
    gm->keyChangeBoard();
    run(0.2);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(panel.page)->size().y, 20);
    EXPECT_EQ(panel.first->text, "Card 3");
    EXPECT_EQ(panel.second->text, "Card 4");
    gm->keyChangeBoard();
    run(0.2);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(panel.page)->size().y, 0);
    EXPECT_EQ(panel.first->text, "Card 1");
    EXPECT_EQ(panel.second->text, "Card 2");
    EXPECT_TRUE(errors.empty());
}

TEST_F(PartsTest, APagePanelWithoutItsIconsIsADataFaultLoggedOnce) {
    const PagePanel panel = addPage(gm, false);
    gm->keyChangeBoard();
    run(0.2);
    gm->keyChangeBoard();
    run(0.2);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(panel.page)->size().y, 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("boardIconBg"), std::string::npos);
}

}  // namespace
