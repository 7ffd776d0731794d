// A tour of every window template in the data folder: each one is opened over a returning
// player's state, drawn offscreen at 960 x 540 and checked for the faults a player would see at a
// glance (a placeholder box, a text spilling out of its rectangle or over another text, a button
// off the screen, an error in the log). New templates join the tour by being in the folder.
// BINGO_LOOK_DIR=folder keeps every screen as tour-<template>.png, to look through the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DesktopHostUi.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/ActiveEvent.h"
#include "events/ActiveEventManager.h"
#include "events/UI_PassBundle.h"
#include "events/UI_WeekendGift.h"
#include "events/UI_activeEventPopUp.h"
#include "events/UI_tradePanel.h"
#include "lobby/LobbyTestSupport.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/UI_LevelUpWnd.h"
#include "rewards/ui_settleMent.h"
#include "shop/UI_GiftPanel.h"
#include "shop/UI_JackPotVip.h"
#include "shop/UI_StpatricksdayGift.h"
#include "shop/UI_labordaygift.h"
#include "shop/ui_giftDialog.h"
#include "shop/ui_shopAllItem.h"
#include "support/LogCapture.h"
#include "support/LookSupport.h"

using engine::Node;

namespace {

namespace fs = std::filesystem;

// Templates that are not windows of their own: pieces of a round's board, list cells, effects
// and the small overlays a window or the round places on itself. Their windows are on the tour.
bool isPiece(const std::string& name) {
    static const std::vector<std::string> folders = {
        "animation/",  // flights of coins, boxes and power-ups across the round
        "board/",      // the round's boards and their decorations
        "effect/",     // one-shot effects over the map and the round
        "item/",       // cells of the reward, wheel, level-up and trade lists
    };
    static const std::vector<std::string> files = {
        "slotItem",              // a reel symbol of the slot machine
        "spinBonusItem",         // a slice of the bonus wheel
        "itemInfo",              // a line of the round shop's power-up panel
        "itemInfos",             // a line of the lobby shop's power-up panel
        "tipHand",               // the guiding hand of the tutorial
        "tuowei",                // the trail behind a flying reward
        "WrongClick",            // the flash of a wrong daub
        "uiPrefab/ui_taskbg",    // a row of the daily tasks window
        "uiPrefab/ui_complete",  // the burst over a completed building on the map
        "uiPrefab/OfferPanel",   // the frame the offers share, drawn with each offer
        "event/trade_board",     // the album's board, drawn inside the trade panel
    };
    for (const std::string& f : folders)
        if (name.rfind(f, 0) == 0) return true;
    return std::find(files.begin(), files.end(), name) != files.end();
}

// Every window template, by its path below Prefabs/ without the extension.
std::vector<std::string> windowTemplates() {
    std::vector<std::string> out;
    const fs::path root = fs::path(BINGO_DATA_DIR) / "Prefabs";
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (!e.is_regular_file() || e.path().extension() != ".xml") continue;
        std::string name = fs::relative(e.path(), root).replace_extension().generic_string();
        if (!isPiece(name)) out.push_back(name);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void frames(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 64); ++i) engine::Engine::get().step(1.0 / 64);
}

// Windows that show nothing of their own until told what to show (an offer's shop row, an
// event), opened the way the game opens them. The others are placed as they stand.
Node* openWindow(const std::string& name, Node* canvas) {
    constexpr int kAlbumEvent = 3;  // the album event's look, the one with a trade board
    static const std::map<std::string, std::function<Node*(Node*)>> openers = {
        {"UI_Shop", [](Node* c) { return ui_shopAllItem::showDialog(c)->node(); }},
        {"uiPrefab/UI_GiftPanel", [](Node* c) { return UI_GiftPanel::showView(c, 27)->node(); }},
        {"uiPrefab/UI_JackPotVip", [](Node* c) { return UI_JackPotVip::m_ShowView(c)->node(); }},
        {"uiPrefab/UI_labordaygift",
         [](Node* c) { return UI_labordaygift::showView(c, 156)->node(); }},
        {"uiPrefab/UI_stpatricksdaygift",
         [](Node* c) { return UI_StpatricksdayGift::showView(c, 160)->node(); }},
        {"uiPrefab/UI_tradePanel",
         [](Node*) {
             ActiveEventManager::curActive = kAlbumEvent;
             return UI_tradePanel::showDialog(ActiveEvent(1, 2, 4, 3, true, 1, kAlbumEvent))
                 ->node();
         }},
        {"uiPrefab/UI_activeEventPopUp",
         [](Node*) { return UI_activeEventPopUp::showDialog(kAlbumEvent)->node(); }},
        {"uiPrefab/UI_LevelUpWnd",
         [](Node*) {
             LevelUpRecord::noteLevelBefore(11);  // the round just won took the player to 12
             LevelUpRecord::remember();
             UI_LevelUpWnd* w = UI_LevelUpWnd::showDialog();
             w->init();
             return w->node();
         }},
        {"uiPrefab/UI_PassBundle", [](Node*) { return UI_PassBundle::showDialog()->node(); }},
        {"uiPrefab/UI_WeekendGift",
         [](Node* c) {
             PlayerData::m_weekendItem = 900;
             PlayerData::m_weekReceiveState = 0b111;  // the milestones passed are collected
             return UI_WeekendGift::showDialog(c)->node();
         }},
        {"UI_SettleMent",
         [](Node* c) {
             Global::mCurFightLevel = 1;
             Node* n = engine::Templates::instantiate(ui_settleMent::kTemplate, c);
             n->getComponent<ui_settleMent>()->setBaseBonus(40, {{0, 2}, {1, 1}}, false, false, {},
                                                            0);
             frames(3.0);  // the box effect, then the result panel slides in
             return n;
         }},
        {"quitcanvas",
         [](Node* c) {
             Node* n = engine::Templates::instantiate("Prefabs/quitcanvas", c);
             n->find("quitpanel")->setActive(true);  // as the back key shows it
             return n;
         }},
        {"ui_giftDialog", [](Node*) { return ui_giftDialog::showDialog(35)->node(); }},
    };
    auto it = openers.find(name);
    if (it == openers.end()) return engine::Templates::instantiate("Prefabs/" + name, canvas);
    return it->second(canvas);
}

// Screen-space bounds of a node's rectangle, or of a part of it given in its local coordinates.
engine::Rect screenBounds(Node* n, const engine::Rect* local = nullptr) {
    auto* rt = engine::RectTransform::of(n);
    auto c = rt->worldCorners();
    engine::Vec2 a = engine::Screen::worldToScreen(c[0].xy());
    engine::Vec2 b = engine::Screen::worldToScreen(c[2].xy());
    if (local) {
        engine::Rect r = rt->rect();
        auto at = [&](float fx, float fy) {
            return engine::Vec2{a.x + (b.x - a.x) * fx, a.y + (b.y - a.y) * fy};
        };
        engine::Vec2 lo =
            at(r.w > 0 ? (local->x - r.x) / r.w : 0, r.h > 0 ? (local->y - r.y) / r.h : 0);
        engine::Vec2 hi = at(r.w > 0 ? (local->x + local->w - r.x) / r.w : 1,
                             r.h > 0 ? (local->y + local->h - r.y) / r.h : 1);
        a = lo, b = hi;
    }
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool overlap(const engine::Rect& a, const engine::Rect& b, float margin) {
    return std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x) > margin &&
           std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y) > margin;
}

// A turned text (the wheel's slices) has no upright box to compare.
bool upright(Node* n) {
    auto c = engine::RectTransform::of(n)->worldCorners();
    return std::abs(c[0].y - c[3].y) < 0.5f && std::abs(c[0].x - c[1].x) < 0.5f;
}

// The part of a screen box that the masks above n (a scroll view's viewport) let show; empty
// when it is scrolled out of view.
engine::Rect clipped(engine::Rect r, Node* n) {
    for (Node* up = n->parent(); up; up = up->parent()) {
        engine::Rect clip;
        if (auto* m = up->getComponent<engine::Mask>(); m && m->enabled())
            clip = m->clipRect();
        else if (auto* m2 = up->getComponent<engine::RectMask2D>(); m2 && m2->enabled())
            clip = m2->clipRect();
        else
            continue;
        engine::Vec2 a = engine::Screen::worldToScreen({clip.x, clip.y});
        engine::Vec2 b = engine::Screen::worldToScreen({clip.x + clip.w, clip.y + clip.h});
        float x0 = std::max(r.x, std::min(a.x, b.x)), y0 = std::max(r.y, std::min(a.y, b.y));
        float x1 = std::min(r.x + r.w, std::max(a.x, b.x));
        float y1 = std::min(r.y + r.h, std::max(a.y, b.y));
        r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    return r;
}

engine::Rect visiblePart(Node* n) {
    return clipped(screenBounds(n), n);
}

// Where a text's lines are drawn: its laid-out size placed in its rectangle by its alignment.
engine::Rect inkBounds(engine::Text* t) {
    engine::Rect r = t->rectTransform()->rect();
    float w = std::min(t->preferredWidth(), r.w);
    float h = std::min(t->preferredHeight(), r.h);
    int a = static_cast<int>(t->alignment);
    float x = r.x + (r.w - w) * static_cast<float>(a % 3) / 2.f;
    float y = r.y + (r.h - h) * static_cast<float>(2 - a / 3) / 2.f;
    engine::Rect ink{x, y, w, h};
    return clipped(screenBounds(t->node(), &ink), t->node());
}

// How opaque a node is drawn through the fading groups above it.
float groupAlpha(Node* n) {
    float a = 1;
    for (; n; n = n->parent())
        if (auto* g = n->getComponent<engine::CanvasGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool inside(const Node* n, const Node* ancestor) {
    for (; n; n = n->parent())
        if (n == ancestor) return true;
    return false;
}

std::string where(const Node* n, const Node* root) {
    std::string out;
    for (; n && n != root; n = n->parent()) out = out.empty() ? n->name() : n->name() + "/" + out;
    return out.empty() ? "." : out;
}

// The shipped tables and a player well into the game: level 12, four cities, a purse to spend.
class WindowTourTest : public lobbytest::LobbyTest,
                       public ::testing::WithParamInterface<std::string> {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        canvasNode = Node::create("Canvas");
        canvasNode->addComponent<engine::RectTransform>();
        canvasNode->addComponent<engine::Canvas>();
        DesktopHostUi::install();
        ASSERT_TRUE(target_.ok());
        zub::Common::GameLoader::initData();
        PlayerData::loadFromFile();
        PlayerData::mTeach = false;
        PlayerData::mTeachGame2 = false;
        PlayerData::mIsTeachNewMode = true;
        PlayerData::mLevel = 12;
        PlayerData::mTipTimes = 3;
        for (int c = 0; c < 4; ++c) LevelManager::addLevel(c);
        PlayerData::mCityCount = 4;
        PlayerData::setMoney(25000);
        PlayerData::setTicket(12);
    }
    void TearDown() override {
        DesktopHostUi::uninstall();
        LobbyTest::TearDown();
    }

    Node* canvasNode = nullptr;
    engine::OffscreenTarget target_{960, 540};
};

TEST_P(WindowTourTest, OpensDrawnWithItsArtAndEverythingInPlace) {
    const std::string name = GetParam();
    testsupport::LogCapture errors(engine::LogLevel::Error);
    Node* root = openWindow(name, canvasNode);
    ASSERT_NE(root, nullptr) << name;
    run(1.5);  // past every opening animation
    engine::Renderer& renderer = target_.renderer();
    std::string shot = name;
    std::replace(shot.begin(), shot.end(), '/', '-');
    looktest::draw(renderer, "tour-" + shot);
    ASSERT_FALSE(root->destroyRequested()) << name << " closed itself on opening";

    int pictures = 0;
    for (engine::Image* img : root->getComponentsInChildren<engine::Image>()) {
        if (!img->node()->activeInHierarchy() || !img->enabled() || img->sprite.empty()) continue;
        if (img->color.a * groupAlpha(img->node()) <= 0.01f) continue;
        EXPECT_TRUE(renderer.sprites().hasPicture(img->sprite))
            << where(img->node(), root) << " is a placeholder for " << img->sprite;
        pictures += visiblePart(img->node()).w > 0;
    }
    EXPECT_GT(pictures, 0) << name << " shows no picture at all";

    std::vector<engine::Text*> shown;
    for (engine::Text* t : root->getComponentsInChildren<engine::Text>()) {
        if (!t->node()->activeInHierarchy() || !t->enabled() || t->text.empty()) continue;
        if (t->color.a * groupAlpha(t->node()) <= 0.01f || visiblePart(t->node()).w <= 0) continue;
        looktest::expectFits(t, where(t->node(), root));
        if (upright(t->node())) shown.push_back(t);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Rect a = inkBounds(shown[i]);
        for (size_t j = i + 1; j < shown.size(); ++j) {
            Node* na = shown[i]->node();
            Node* nb = shown[j]->node();
            if (inside(na, nb) || inside(nb, na)) continue;
            EXPECT_FALSE(overlap(a, inkBounds(shown[j]), 2.f))
                << "\"" << shown[i]->text << "\" (" << where(na, root) << ") overlaps \""
                << shown[j]->text << "\" (" << where(nb, root) << ")";
        }
    }

    // A round close button's rectangle holds its shadow: a few pixels of it may pass the edge.
    constexpr float kEdge = 3;
    const engine::Vec2 screen = engine::Screen::canvasSize();
    for (engine::Button* b : root->getComponentsInChildren<engine::Button>()) {
        if (!b->node()->activeInHierarchy() || !engine::RectTransform::of(b->node())) continue;
        engine::Rect r = visiblePart(b->node());
        if (r.w <= 0 || r.h <= 0) continue;  // scrolled out of view, or a cell not laid out yet
        EXPECT_TRUE(r.x >= -kEdge && r.y >= -kEdge && r.x + r.w <= screen.x + kEdge &&
                    r.y + r.h <= screen.y + kEdge)
            << where(b->node(), root) << " lies off the screen at " << r.x << "," << r.y << " "
            << r.w << "x" << r.h;
    }
    EXPECT_TRUE(errors.lines().empty()) << name << ": " << errors.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowTourTest, ::testing::ValuesIn(windowTemplates()),
                         [](const auto& info) {
                             std::string id = info.param;
                             for (char& ch : id)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return id;
                         });

}  // namespace
