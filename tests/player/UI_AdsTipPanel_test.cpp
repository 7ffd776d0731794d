/*
 * Opens an offer panel from its template, drives its animations with engine steps and reads back
 * the nodes it shows. The panel's two callbacks are tied to the fixture's exit and collect
 * counters, so a test can tell from them which action ran. Reward rows added in setup supply the
 * icon paths that the image checks expect. Buttons react only once the grow animation has ended,
 * so a test that clicks has to run the engine first.
 */
#include "player/UI_AdsTipPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/base/Resources.h"
#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

namespace {

std::string iconOf(int id) {
    return "Sprite/Item/item_" + std::to_string(id);
}

// The offer panel built from its shipped template under the canvas, with reward rows for the
// ids the cases offer.
class AdsTipPanelTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Templates::clearCache();
        for (int id : {3, 11, 12, 16, 114, 115}) {
            reward row;
            row.id = id;
            row.icon = iconOf(id);
            GameData::mRewardTable.add(id, row);
        }
    }
    void TearDown() override {
        // The table is shared by the whole program, so the rows are removed here and do not reach
        // a later test.
        GameData::mRewardTable.clear();
        UiTest::TearDown();
    }

    // Returns null when the template cannot be built or has no panel component. Init runs before
    // any step, so the panel has its rewards and callbacks when its animation begins.
    UI_AdsTipPanel* open(std::vector<AdsReward> rewards, bool isDouble) {
        engine::Node* node = engine::Templates::instantiate(UI_AdsTipPanel::kTemplate, canvasNode);
        auto* panel = node ? node->getComponent<UI_AdsTipPanel>() : nullptr;
        if (!panel) return nullptr;
        panel->Init(
            std::move(rewards), [this] { ++exits; }, [this] { ++collects; }, isDouble);
        return panel;
    }

    static std::string textAt(engine::Node* layout, const std::string& name) {
        engine::Node* n = layout->find(name);
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        // The marker tells a missing node or component apart from an empty text, and lets the
        // comparison fail instead of using a null pointer.
        return t ? t->text : "<none>";
    }
    static std::string spriteAt(engine::Node* layout, const std::string& name) {
        engine::Node* n = layout->find(name);
        auto* i = n ? n->getComponent<engine::Image>() : nullptr;
        return i ? i->sprite : "<none>";
    }
    static std::vector<std::string> shownLayouts(UI_AdsTipPanel* p) {
        std::vector<std::string> shown;
        // The names come out in this order and null layouts are skipped, so an empty result means
        // that no layout is shown.
        for (engine::Node* n : {p->m_type_1, p->m_type_2, p->m_type_2_double, p->m_type_3})
            if (n && n->activeSelf()) shown.push_back(n->name());
        return shown;
    }
    static void click(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->click();
    }

    int exits = 0;
    int collects = 0;
};

// The doubling flag picks the layout only for two rewards; one or three rewards use the same
// layout either way. No rewards, or four, show no layout at all.
TEST_F(AdsTipPanelTest, TheLayoutFollowsTheNumberOfRewardsAndTheDoublingFlag) {
    struct Case {
        std::vector<AdsReward> rewards;
        bool isDouble;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{{12, 300}}, false, {"type_1"}},
        {{{11, 500}}, true, {"type_1"}},
        {{{12, 100}, {11, 200}}, false, {"type_2"}},
        {{{12, 100}, {11, 200}}, true, {"type_2_double"}},
        {{{12, 1}, {11, 2}, {16, 3}}, false, {"type_3"}},
        {{{12, 1}, {11, 2}, {16, 3}}, true, {"type_3"}},
        {{}, false, {}},
        {{{12, 1}, {11, 2}, {16, 3}, {3, 4}}, false, {}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        UI_AdsTipPanel* panel = open(cases[i].rewards, cases[i].isDouble);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(shownLayouts(panel), cases[i].shown);
        panel->node()->destroy();
        // Lets the destroyed panel go before the next case opens.
        steps(1);
    }
}

// Several panels stay open together here; that does no harm, as each is read through its own
// layout pointers.
TEST_F(AdsTipPanelTest, EachLayoutShowsItsAmountsAndIcons) {
    UI_AdsTipPanel* two = open({{12, 100}, {11, 200}}, false);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(textAt(two->m_type_2, "rewardTxt_1"), "100");
    EXPECT_EQ(spriteAt(two->m_type_2, "rewardImg_1"), iconOf(12));
    EXPECT_EQ(textAt(two->m_type_2, "rewardTxt_2"), "200");
    EXPECT_EQ(spriteAt(two->m_type_2, "rewardImg_2"), iconOf(11));

    UI_AdsTipPanel* one = open({{11, 500}}, true);
    // With doubling on, a single reward shows the word in place of its amount of 500.
    EXPECT_EQ(textAt(one->m_type_1, "txt_num"), "double");
    EXPECT_EQ(spriteAt(one->m_type_1, "img_icon"), iconOf(11));
    UI_AdsTipPanel* plain = open({{11, 500}}, false);
    EXPECT_EQ(textAt(plain->m_type_1, "txt_num"), "500");

    UI_AdsTipPanel* three = open({{12, 1}, {11, 2}, {16, 3}}, false);
    EXPECT_EQ(spriteAt(three->m_type_3, "rewardImg_3"), iconOf(16));

    // These two ids have icon sizes of their own, so the size is checked as well as the picture.
    for (auto [id, size] :
         {std::pair{114, engine::Vec2{52.0f, 53.0f}}, std::pair{115, engine::Vec2{45.7f, 51.3f}}}) {
        UI_AdsTipPanel* item = open({{id, 1}}, false);
        auto* rect = item->m_type_1->find("img_icon")->getComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->sizeDelta.x, size.x);
        EXPECT_FLOAT_EQ(rect->sizeDelta.y, size.y);
    }
}

TEST_F(AdsTipPanelTest, ButtonsWaitForTheGrowAnimation) {
    UI_AdsTipPanel* panel = open({{12, 100}}, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->m_root->localScale().x, 0.0f);
    // A few steps leave the panel in the middle of growing, when clicks have to be ignored.
    steps(4);
    click(panel->m_collectBtn);
    click(panel->m_exitBtn);
    click(panel->m_closeBtn);
    EXPECT_EQ(collects + exits, 0);
    run(0.3);
    EXPECT_TRUE(panel->m_canClick);
    // Full size also shows that the early close click did not start to shrink the panel.
    EXPECT_FLOAT_EQ(panel->m_root->localScale().x, 1.0f);
}

// Closing is neither leaving nor collecting: the panel goes and both counters stay at zero.
TEST_F(AdsTipPanelTest, CloseOnlyShrinksThePanelAway) {
    UI_AdsTipPanel* panel = open({{12, 100}}, false);
    run(0.4);
    engine::Ref<UI_AdsTipPanel> ref(panel);
    click(panel->m_closeBtn);
    steps(2);
    click(panel->m_exitBtn);  // shrinking: ignored
    run(0.4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(exits + collects, 0);
}

// Exit runs its callback inside the click while the panel is still shrinking. Collect skips the
// shrinking, so the panel is gone after one step, and a second click does not collect twice.
TEST_F(AdsTipPanelTest, ExitCallsBackAtOnceAndCollectRemovesThePanelFirst) {
    UI_AdsTipPanel* panel = open({{12, 100}}, false);
    run(0.4);
    engine::Ref<UI_AdsTipPanel> ref(panel);
    click(panel->m_exitBtn);
    EXPECT_EQ(exits, 1);
    steps(1);
    EXPECT_TRUE(ref);  // still shrinking
    run(0.4);
    EXPECT_FALSE(ref);

    panel = open({{12, 100}}, false);
    run(0.4);
    ref = engine::Ref<UI_AdsTipPanel>(panel);
    click(panel->m_collectBtn);
    click(panel->m_collectBtn);
    EXPECT_EQ(collects, 1);
    steps(1);
    EXPECT_FALSE(ref);
    // The 1 comes from the first panel; collecting must not run the exit callback as well.
    EXPECT_EQ(exits, 1);
}

}  // namespace
