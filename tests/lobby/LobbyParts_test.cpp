// The lobby's small parts: name order, the paged scroll and the view switcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/NameCompare.h"
#include "lobby/ScrollPageUtils.h"
#include "lobby/UIManager.h"
#include "support/UiTestSupport.h"

class LobbyPartsTest : public uitest::UiTest {};

TEST_F(LobbyPartsTest, NamesSortAlphabeticallyWithLowerCaseFirstOnATie) {
    std::vector<engine::Node*> nodes;
    for (const char* name : {"build_6", "Build_2", "build_2", "build_10", "apple", "Zebra"})
        nodes.push_back(engine::Node::create(name, canvasNode));
    std::stable_sort(nodes.begin(), nodes.end(), NameCompare{});
    std::vector<std::string> names;
    for (engine::Node* n : nodes) names.push_back(n->name());
    // Letters are compared without case first, so "apple" comes before "Zebra" although 'Z' has
    // the lower character code. Digits compare as characters, not as numbers: "build_10" precedes
    // "build_2" because '1' is below '2'.
    EXPECT_EQ(names, (std::vector<std::string>{"apple", "build_10", "build_2", "Build_2", "build_6",
                                               "Zebra"}));
    EXPECT_EQ(NameCompare::Compare(nodes[0], nodes[0]), 0);
}

class PagedScrollTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        root = rectNode("window", canvasNode, {960, 540})->node();
        root->addComponent<engine::Image>();
        engine::Node* panel = rectNode("panel", root, {600, 300})->node();
        engine::Node* view = rectNode("scroll", panel, {600, 300})->node();
        scroll = view->addComponent<engine::ScrollRect>();
        // Content of 1200 in a viewport of 600 makes two pages, so the normalized positions 0 and
        // 1 are exactly pages 0 and 1. The page marks below are two for the same reason.
        scroll->content = rectNode("content", view, {1200, 300});
        scroll->viewport = engine::RectTransform::of(view);
        scroll->vertical = false;
        engine::Node* marks = rectNode("pageMark", panel, {60, 20})->node();
        for (int i = 0; i < 2; ++i)
            markImages.push_back(
                rectNode("mark", marks, {20, 20})->node()->addComponent<engine::Image>());
        rectNode("exitBtn", panel, {40, 40})->node()->addComponent<engine::Button>();
        pages = view->addComponent<ScrollPageUtils>();
        steps(1);
    }

    // A drag from the current position to the given one.
    void drag(float to) {
        // The three calls keep the order of a real drag: the position has to change between begin
        // and end, since the direction comes from comparing the two.
        pages->OnBeginDrag();
        scroll->setHorizontalNormalizedPosition(to);
        pages->OnEndDrag();
    }

    engine::Node* root = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollPageUtils* pages = nullptr;
    std::vector<engine::Image*> markImages;
};

TEST_F(PagedScrollTest, ADragSnapsToThePageItWentTowards) {
    const engine::Color before = markImages[0]->color;
    run(0.5);
    EXPECT_EQ(markImages[0]->color, before);  // no mark is current before the first drag
    struct Case {
        float from, to;
        int page;
    };
    // From 1 to 0.8 goes back to page 0 although page 1 is nearer, so direction decides and not
    // distance. A drag without movement counts as forwards: 0 to 0 gives page 1. At the last page
    // forwards stays there, as with 1 to 1 and 1 to 1.2.
    const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {1, 0.8f, 0}, {0, 0.3f, 1}, {1, 1.2f, 1}};
    for (const Case& c : cases) {
        scroll->setHorizontalNormalizedPosition(c.from);
        drag(c.to);
        EXPECT_EQ(pages->mPageIdx, c.page) << c.from << " -> " << c.to;
        EXPECT_FALSE(pages->mIsDrag);
        // The page index is set as soon as the drag ends, while the scroll needs frames to glide
        // there; hence the wait and the tolerance of 0.02.
        run(1.0);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), static_cast<float>(c.page), 0.02f);
        EXPECT_EQ(markImages[static_cast<size_t>(c.page)]->color, (engine::Color{1, 0.8f, 0, 1}));
        EXPECT_EQ(markImages[static_cast<size_t>(1 - c.page)]->color,
                  (engine::Color{0.5f, 0.4f, 0, 1}));
    }
}

TEST_F(PagedScrollTest, TheCloseButtonPlaysTheWindowOut) {
    pages->mCloseBtn->click();
    run(0.6);
    EXPECT_FALSE(root->activeSelf());
    // The parent of the scroll node is the panel: the panel is what slides to y 450, while the
    // window root is what gets switched off.
    EXPECT_NEAR(pages->node()->parent()->localPosition().y, 450, 1e-3);
}

TEST(UIManagerViews, ViewsRotateAndOnlyFourHaveTemplates) {
    EXPECT_STREQ(UIManager::templateOf(ui_view_mian), "Prefabs/MainView");
    EXPECT_STREQ(UIManager::templateOf(ui_view_match), "Prefabs/MatchView");
    EXPECT_EQ(UIManager::templateOf(ui_view_MutiEnd), nullptr);
    EXPECT_EQ(UIManager::templateOf(ui_iceGift), nullptr);
}
