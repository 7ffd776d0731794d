// The results screen and the level-up window drawn offscreen with the shipped art, at the moments
// a player sees most: the winnings counted with the buttons in, the chest open with its pieces,
// and a level-up page. Pictures must be the art pipeline's and every text must fit.
// BINGO_LOOK_DIR=folder writes each picture there to look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "SettleTestSupport.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/UI_LevelUpWnd.h"
#include "rewards/ui_settleMent.h"
#include "support/LookSupport.h"

namespace {

using engine::Node;

class SettleLookTest : public settletest::SettleFixture {
  protected:
    void SetUp() override {
        SettleFixture::SetUp();
        ASSERT_TRUE(target_.ok());
        Global::mCurFightLevel = 1;
        for (int id : {11, 12})
            GameData::mRewardTable.at(id).icon = "Sprite/Item/item_" + std::to_string(id);
    }

    // Draws the frame, keeps it when asked, and checks the pictures and texts below root.
    void look(const char* name, Node* root, std::initializer_list<const char*> pictures) {
        looktest::draw(target_.renderer(), name);
        looktest::expectPictures(target_.renderer(), root, pictures);
        if (HasFatalFailure()) return;
        for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
            if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
            engine::Rect r = t->rectTransform()->rect();
            EXPECT_LE(t->preferredWidth(), r.w + 1)
                << name << " " << t->node()->name() << ": \"" << t->text << "\"";
            EXPECT_LE(t->preferredHeight(), r.h + 1) << name << " " << t->node()->name();
        }
    }

    engine::OffscreenTarget target_{960, 540};
};

TEST_F(SettleLookTest, TheResultsScreenAsThePlayerSeesIt) {
    Global::mRatioNum = 3;
    PlayerData::mCollect[6] = 1;
    PlayerData::mCollect[7] = 1;
    Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, canvasNode);
    auto* s = n->getComponent<ui_settleMent>();
    s->setBaseBonus(62, {{0, 3}, {1, 1}}, false, true, UsedItem{{25, 40}, 3}, 0);
    run(2.4);
    look("settle_round_over", n, {"Panel/goodTimeEffectParent/goodTimeEffect", "Panel/boxEffect"});
    run(12 - 2.4);
    look("settle_winnings", n,
         {"Panel/settlePanel", "Panel/settlePanel/title/rewardgold",
          "Panel/settlePanel/title/rewardexp", "Panel/collectBg", "Panel/rightPanel/tier0",
          "Panel/rightPanel/next_btn", "Panel/rightPanel/ads_btn", "Panel/spine/multiple"});
    EXPECT_EQ(n->find("Panel/settlePanel/title/rewardgold/num")->getComponent<engine::Text>()->text,
              "x" + std::to_string(s->mMoneyBonus));

    EXPECT_TRUE(pointertest::tap(n->find("Panel/rightPanel/next_btn")));
    run(3.9);
    look("settle_chest", n, {"Panel/opbox/openboxspine", "Panel/settlePanel"});
}

// The first results: one card of five lines at bet 1. Each row names the line it pays, and the
// rows add up to the chips won.
TEST_F(SettleLookTest, TheRowsOfFiveLinesAddUpToTheChips) {
    Global::mRatioNum = 1;
    Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, canvasNode);
    auto* s = n->getComponent<ui_settleMent>();
    s->setBaseBonus(40, {{0, 5}, {1, 0}}, false, false, UsedItem{}, 0);
    run(12);
    look("settle_five_lines", n, {"Panel/rightPanel/tier4"});
    const char* labels[] = {"1st line", "2nd line", "3rd line", "4th line", "Later lines"};
    int64_t shown = 0;
    for (int i = 0; i < 5; ++i) {
        Node* row = n->find("Panel/rightPanel/tier" + std::to_string(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->find("label")->getComponent<engine::Text>()->text, labels[i]);
        ASSERT_TRUE(row->find("chipIcon")->activeInHierarchy()) << "row " << i << " pays";
        const std::string num = row->find("chipIcon/num")->getComponent<engine::Text>()->text;
        ASSERT_EQ(num.front(), 'x') << num;
        shown += std::stoll(num.substr(1));
    }
    EXPECT_EQ(shown, int64_t{s->mChipBonus} - Global::mExtraChipBouns);
}

TEST_F(SettleLookTest, ALevelUpPageAsThePlayerSeesIt) {
    GameData::mlevelUpRewards[3].m_rewardIds = {11, 12, 17};
    GameData::mlevelUpRewards[3].m_rewardNums = {2000, 150, 3};
    reward ticket;
    ticket.id = 17;
    ticket.rewardType = 5;
    ticket.icon = "Sprite/Item/item_17";
    GameData::mRewardTable.add(17, ticket);
    Global::m_preLv = 4;
    PlayerData::mLevel = 5;
    PlayerData::setExp(60);
    UI_LevelUpWnd* w = UI_LevelUpWnd::showDialog();
    ASSERT_NE(w, nullptr);
    w->init();
    run(3.2);
    look("level_up", w->node(),
         {"Canvas/Panel/Bg", "Canvas/Panel/Bg/panel_top/img_left",
          "Canvas/Panel/Bg/panel_top/eff_upgrade", "Canvas/Panel/Bg/panel_top/barBg",
          "Canvas/Panel/Bg/panel_under/curReward", "Canvas/Panel/Bg/panel_under/btn_single",
          "Canvas/Panel/Bg/panel_under/btn_double"});
}

}  // namespace
