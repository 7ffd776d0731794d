// Treasure rounds drawn offscreen with the shipped art, as a player sees them a few finds in:
// the collection bar, the flags and the treasure bar must be the art pipeline's pictures.
// BINGO_LOOK_DIR=folder writes each picture there to look at.

#include <cmath>
#include <memory>
#include <utility>

#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData4.h"
#include "support/LookSupport.h"

namespace {

class TreasureLookTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        target_ = std::make_unique<engine::OffscreenTarget>(960, 540);
        ASSERT_TRUE(target_->ok());
        noRivals();
    }
    void TearDown() override {
        target_.reset();
        RoundTest::TearDown();
    }

    void force(int board, int pos) {
        run(0.05);
        gm->forceCell(board, pos % 5, pos / 5);
        gm->clickCell(board, pos % 5, pos / 5);
    }

    // Draws the frame, keeps it when asked, and checks the named pictures of card 0.
    void look(const char* name, std::initializer_list<const char*> pictures) {
        looktest::draw(target_->renderer(), name);
        engine::Node* card = gm->cardNode(0);
        ASSERT_NE(card, nullptr);
        looktest::expectPictures(target_->renderer(), card, pictures);
    }

    // The mean colour of a 3 x 3 patch of pixels around a world point.
    engine::Color patch(engine::Vec3 world) {
        const engine::Vec2 c = engine::worldToScreenPoint(world);
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (auto p = target_->renderer().pixel({c.x + dx, c.y + dy})) {
                    r += p->r, g += p->g, b += p->b;
                    ++n;
                }
        return n ? engine::Color{r / n, g / n, b / n, 1} : engine::Color{};
    }

    // A daubed cell's mark keeps to its cell: the neighbours look the same with it and without
    // it, three quarters of the way towards their centres (where their numbers begin).
    void expectMarkKeepsToItsCell(int board, int col, int row) {
        engine::Node* cell = gm->cellNode(board, col, row);
        ASSERT_NE(cell, nullptr);
        engine::Node* mark = cell->find("point");
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(mark->activeSelf()) << "cell " << col << "," << row << " shows its mark";
        const engine::Vec3 at = cell->position();
        for (auto [dc, dr] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            engine::Node* next = gm->cellNode(board, col + dc, row + dr);
            if (!next) continue;
            const engine::Vec3 to = next->position();
            const engine::Vec3 probe{at.x + (to.x - at.x) * 0.75f, at.y + (to.y - at.y) * 0.75f, 0};
            target_->renderer().render();
            const engine::Color with = patch(probe);
            mark->setActive(false);
            target_->renderer().render();
            const engine::Color without = patch(probe);
            mark->setActive(true);
            EXPECT_LT(std::abs(with.r - without.r) + std::abs(with.g - without.g) +
                          std::abs(with.b - without.b),
                      0.05f)
                << "the mark of " << col << "," << row << " spills towards " << col + dc << ","
                << row + dr;
        }
    }

    // The bulb, with its stock, lies clear of every card's tray and of the shop buttons.
    void expectBulbClearOf(const char* tray) {
        const auto apart = [](engine::Node* a, engine::Node* b) {
            const auto p = engine::RectTransform::of(a)->worldCorners();
            const auto q = engine::RectTransform::of(b)->worldCorners();
            return p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
        };
        engine::Node* bulb = gm->node()->find("tip_falg");
        ASSERT_TRUE(bulb && bulb->activeInHierarchy());
        for (int k = 0; k < Global::mBoradNum; ++k) {
            engine::Node* card = gm->cardNode(k);
            if (card->parent() != gm->boardMaskContent.get()) continue;  // a miniature
            engine::Node* under = card->find(tray);
            ASSERT_TRUE(under && under->activeInHierarchy()) << tray;
            EXPECT_TRUE(apart(bulb, under)) << "the bulb lies on card " << k + 1 << "'s tray";
            EXPECT_TRUE(apart(bulb, card)) << "the bulb lies on card " << k + 1;
        }
        for (const char* shop : {"btn_shopFlash", "btn_shopCool"})
            EXPECT_TRUE(apart(bulb, gm->node()->find(shop))) << "the bulb lies on " << shop;
    }

    std::unique_ptr<engine::OffscreenTarget> target_;
};

TEST_F(TreasureLookTest, ModeOneWithTwoKindsFound) {
    enterRound(2, 1, GameMode_treasure1);
    skipReady();
    auto* game = dynamic_cast<TreasureModeGameData*>(gm->mNewModeGame.get());
    ASSERT_NE(game, nullptr);
    std::vector<int> found;
    for (const auto& [pos, kind] : game->m_collectPos[0])
        if (kind != 2) found.push_back(pos);
    for (int pos : found) force(0, pos);
    force(0, 0);
    force(1, 6);
    run(1.5);
    look("treasure1", {"bottom_collect", "bottom_collect/item0/icon"});
    expectBulbClearOf("bottom_collect");
}

// The festival's round shows its daub at the picture's own size: one cell all the same.
TEST_F(TreasureLookTest, TheFestivalRoundKeepsItsDaubsToOneCell) {
    enterRound(2, 101, GameMode_treasure1);
    skipReady();
    force(0, 6);
    force(0, 8);
    run(1.0);
    look("treasure1_festival", {"bottom_collect"});
    expectMarkKeepsToItsCell(0, 1, 1);
    expectMarkKeepsToItsCell(0, 3, 1);
}

TEST_F(TreasureLookTest, ModeTwoWithTheFlagOnItsWay) {
    enterRound(2, 2, GameMode_treasure2);
    skipReady();
    auto* game = dynamic_cast<TreasureModeGameData2*>(gm->mNewModeGame.get());
    ASSERT_NE(game, nullptr);
    // Treasures under 13 and 14; the row from the centre to the right edge links both.
    game->m_collectPos[0].clear();
    game->addCollectPos(0, 3, 2, 0);
    game->addCollectPos(0, 4, 2, 1);
    game->addCollectPos(0, 0, 0, 1);
    force(0, 0);
    force(0, 14);
    force(0, 13);
    run(0.5);
    look("treasure2", {"treasure_move/picture"});
}

TEST_F(TreasureLookTest, ModeThreeRunningOffTheEdge) {
    enterRound(2, 102, GameMode_treasure3);
    skipReady();
    force(0, 17);
    force(0, 22);
    force(1, 11);
    force(1, 6);
    run(0.6);
    look("treasure3", {"treasure3_move/picture"});
    expectMarkKeepsToItsCell(1, 1, 1);
    run(1.0);
    look("treasure3_done", {});
}

TEST_F(TreasureLookTest, ModeFourWithTheBarPartlyFilled) {
    enterRound(2, 103, GameMode_treasure4);
    skipReady();
    auto* game = dynamic_cast<TreasureModeGameData4*>(gm->mNewModeGame.get());
    ASSERT_NE(game, nullptr);
    std::vector<int> cells;
    for (const auto& [pos, kind] : game->m_collectPos[0]) cells.push_back(pos);
    for (size_t i = 0; i < 4 && i < cells.size(); ++i) force(0, cells[i]);
    run(0.75);
    look("treasure4_drop", {"treasure4_pos", "treasure4_pos/eff_1"});
    run(1.5);
    look("treasure4", {"treasure4_pos", "treasure4_pos/eff_1", "treasure4_Slider"});
    expectBulbClearOf("treasure4_pos");
    expectMarkKeepsToItsCell(0, cells[0] % 5, cells[0] / 5);

    // The points count stands on its bar, below the card's rim, and fits its box.
    engine::Node* card = gm->cardNode(0);
    auto* count = card->find("treasure4_Slider/Text")->getComponent<engine::Text>();
    const engine::Rect box = count->rectTransform()->rect();
    EXPECT_LE(count->preferredWidth(), box.w + 1) << count->text;
    EXPECT_LE(count->preferredHeight(), box.h + 1) << count->text;
    const auto within = [](engine::Node* inner, engine::Node* outer, float margin) {
        const auto i = engine::RectTransform::of(inner)->worldCorners();
        const auto o = engine::RectTransform::of(outer)->worldCorners();
        return i[0].x >= o[0].x + margin && i[0].y >= o[0].y + margin &&
               i[2].x <= o[2].x - margin && i[2].y <= o[2].y - margin;
    };
    const float rim = 3.0f * card->lossyScale().y;
    EXPECT_TRUE(within(count->node(), card->find("treasure4_Slider"), -0.5f)) << "on its bar";
    EXPECT_TRUE(within(card->find("treasure4_Slider"), card, rim)) << "clear of the rim";
}

// Four cards: the large pair and the two miniatures keep their bars and trays apart.
TEST_F(TreasureLookTest, FourCardsOfModesOneAndFour) {
    enterRound(4, 1, GameMode_treasure1);
    skipReady();
    run(0.5);
    look("treasure1_four", {"bottom_collect", "bottom_collect/item2/icon"});
    expectBulbClearOf("bottom_collect");
    newWorld();
    enterRound(4, 103, GameMode_treasure4);
    skipReady();
    run(0.5);
    look("treasure4_four", {"treasure4_pos", "treasure4_Slider"});
    expectBulbClearOf("treasure4_pos");
}

}  // namespace
