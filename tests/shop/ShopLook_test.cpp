// Both shops drawn on every page with the shipped art: real pictures, no text spilling out of
// its rectangle. BINGO_LOOK_DIR=folder keeps the frames.

#include <memory>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"
#include "shop/shopView.h"
#include "shop/ui_shopAllItem.h"
#include "support/LookSupport.h"

namespace {

// Draws ui_shopAllItem and shopView into an offscreen target and examines their node trees after
// each frame. A test opens its window, waits for the entrance, clicks through the page buttons and
// lets each page settle before it draws. Texts are measured on the live components, while images
// are checked by asking the target's renderer whether it has their sprite.
class ShopLookTest : public LobbyTest {
  protected:
    void SetUp() override {
        // The target is made first, and the assertion leaves SetUp before the lobby is built when
        // there is nothing to draw on.
        target_ = std::make_unique<engine::OffscreenTarget>(960, 540);
        ASSERT_TRUE(target_->ok());
        LobbyTest::SetUp();
        canvasNode = engine::Node::create("Canvas");
        canvasNode->addComponent<engine::RectTransform>();
        canvasNode->addComponent<engine::Canvas>();
        // An hour is well past the one-minute video lock, for which videoLockSeconds gives -1.
        PlayerData::lastShopVideoTime = engine::Clock::now().addHours(-1);
        PlayerData::mItemNum[4] = 3;
        PlayerData::mItemNum[0] = 12;
    }
    void TearDown() override {
        LobbyTest::TearDown();
        // Released after the lobby, in the reverse of the order in SetUp.
        target_.reset();
    }

    // Every shown text of the window fits its rectangle.
    static void expectTextsFit(engine::Node* root) {
        for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
            // Hidden and empty texts are skipped, as nothing of them can spill.
            if (!t->node()->activeInHierarchy() || t->text.empty()) continue;
            const engine::Rect r = t->rectTransform()->rect();
            // Height is measured for the whole text and width below for one word at a time, since
            // a line may break at a space but not inside a word. Both may exceed the rectangle by
            // one unit.
            EXPECT_LE(t->preferredHeight(), r.h + 1) << t->node()->name() << ": " << t->text;
            size_t longest = 0;
            // Walks the words between spaces and newlines. For "Buy now" it takes 0 to 3, then 4
            // to 7; there end is the text's size, start becomes 8 and the loop stops.
            for (size_t start = 0, end; start <= t->text.size(); start = end + 1) {
                end = t->text.find_first_of(" \n", start);
                if (end == std::string::npos) end = t->text.size();
                longest = std::max(longest, end - start);
                // preferredWidth measures the component's own text, so the word is swapped in for
                // a moment. The full text must be back before the next turn, which searches
                // t->text again.
                const std::string saved = t->text;
                t->text = saved.substr(start, end - start);
                const float w = t->preferredWidth();
                t->text = saved;
                EXPECT_LE(w, r.w + 1) << t->node()->name() << ": a word of \"" << saved << "\"";
            }
        }
    }

    engine::Node* canvasNode = nullptr;
    std::unique_ptr<engine::OffscreenTarget> target_;
};

TEST_F(ShopLookTest, TheLobbyShopOnEveryPage) {
    ui_shopAllItem* shop = ui_shopAllItem::showDialog(canvasNode);
    ASSERT_NE(shop, nullptr);
    run(4.0);  // every cell has come in
    const char* names[] = {"offers", "coins", "chips", "power_ups"};
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(names[page]);
        shop->node()
            ->find("bg/buttonBg/Button" + std::to_string(page))
            ->getComponent<engine::Button>()
            ->click();
        run(1.0);
        looktest::draw(target_->renderer(), std::string("lobby_shop_") + names[page]);
        expectTextsFit(shop->node());
    }
    looktest::expectPictures(target_->renderer(), shop->node(),
                             {"bg", "bg/btnExit", "bg/buttonBg/Button0", "Title/moneyBg",
                              "bg/ScrollView/Content/shopViewItemPanel"});
    // Samples from different parts of the strip: 28, 27 and 45 are specials, 0 is coins, 6 chips
    // and 23 a pack. The assertion stops the test at a missing cell, whose images are read next.
    for (int32_t id : {28, 27, 45, 0, 6, 23}) {
        engine::Node* cell = shop->cellOf(id);
        ASSERT_NE(cell, nullptr) << id;
        for (engine::Image* img : cell->getComponentsInChildren<engine::Image>())
            if (img->node()->activeInHierarchy()) {
                EXPECT_TRUE(target_->renderer().sprites().hasPicture(img->sprite))
                    << id << " " << img->node()->name() << ": " << img->sprite;
            }
    }
    // The info panel is part of the shop's own tree, so only its texts are measured here; those of
    // the pages were measured in the loop.
    shop->keyOpenInfo();
    run(1.0);
    looktest::draw(target_->renderer(), "lobby_shop_info");
    expectTextsFit(shop->node()->find("InfoPanel"));
}

TEST_F(ShopLookTest, TheTabbedShopOnEveryTab) {
    engine::Node* window = engine::Templates::instantiate(shopView::kTemplate, canvasNode);
    ASSERT_NE(window, nullptr);
    auto* shop = window->getComponent<shopView>();
    // The window comes straight from its template, so the test picks the opening tab itself.
    shop->keyChange(0, false);
    run(1.5);
    const char* names[] = {"coins", "chips", "power_ups", "packs"};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(names[tab]);
        window->find("bg/buttonBg/Button" + std::to_string(tab))
            ->getComponent<engine::Button>()
            ->click();
        run(0.5);
        looktest::draw(target_->renderer(), std::string("tabbed_shop_") + names[tab]);
        expectTextsFit(window);
        for (int i = 0; i < shopView::kCells; ++i) {
            engine::Node* cell = shop->cell(i);
            if (!cell->activeSelf()) continue;
            // An image with zero alpha shows nothing, so it may name a sprite without a picture.
            for (engine::Image* img : cell->getComponentsInChildren<engine::Image>())
                if (img->node()->activeInHierarchy() && img->color.a > 0) {
                    EXPECT_TRUE(target_->renderer().sprites().hasPicture(img->sprite))
                        << i << " " << img->node()->name() << ": " << img->sprite;
                }
        }
    }
    looktest::expectPictures(target_->renderer(), window,
                             {"bg", "bg/btnExit", "bg/buttonBg/Button0", "bg/shopViewItemPanel"});
}

}  // namespace
