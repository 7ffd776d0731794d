/*
 * Runs the tabbed shop window, whose one strip of cells is redrawn for coins, chips, power-ups or
 * packs. awake splits GameData::mShopList into four row lists, start opens the window, and
 * keyChange picks a list and passes its rows to that tab's fill method. The fills tie buttons to
 * shop ids through bind; a tap finds the row by its id, and keyBuy then starts a store purchase or
 * pays with coins. Broadcasts bring results back to redraw the tab, count coin packs or animate
 * power-ups. Cells are reused between tabs, so a fill must reset whatever another tab may have
 * changed. update keeps the video lock, button shine and tab pictures current, and finishExit
 * destroys the window after the slide out.
 */
#include "shop/shopView.h"

#include <algorithm>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "player/AdsScript.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "shop/OfferWindow.h"
#include "shop/ShopShelves.h"
#include "shop/ShopUtils.h"

// The strings are the names the fields and handlers are registered under, so renaming a C++ member
// does not rename its key.
static engine::Registrar<shopView> registerShopView("shopView", [](auto& t) {
    t.field("mCell", &shopView::mCell)
        .field("mContent", &shopView::mContent)
        .field("cellSize", &shopView::cellSize)
        .field("itemInfoPath", &shopView::itemInfoPath)
        .handler("keyExit", &shopView::keyExit)
        .handler("keyAds", &shopView::keyAds);
});

namespace {

// Button0 to Button3 are addressed by adding the tab number to the name, so their order is the tab
// order: coins, chips, power-ups, packs.
const PartList kParts("shopView", shopView::kTemplate, "",
                      {"bg", "Panel", "bg/shopViewItemPanel", "bg/title", "bg/buttonBg",
                       "bg/buttonBg/Button0", "bg/buttonBg/Button1", "bg/buttonBg/Button2",
                       "bg/buttonBg/Button3", "bg/ScrollView",
                       "bg/shopViewItemPanel/daubBg/titleBg/title", "bg/tip"});
// Each cell is a copy of the template's own cell.
const PartList kCellParts("shopView cell", shopView::kTemplate, "bg/shopViewCell",
                          {"icon",
                           "numsText",
                           "numsName",
                           "des",
                           "vips",
                           "vips/des",
                           "smallCells",
                           "smallCells/shopViewCellSM0",
                           "smallCells/shopViewCellSM1",
                           "duab",
                           "duab/icon",
                           "duab/numsText",
                           "duab/numsName",
                           "duab/des",
                           "saleBg",
                           "saleBg/saleIcon",
                           "saleBg/Text",
                           "offIcon",
                           "offIcon/Text",
                           "Button",
                           "Button/Text",
                           "Button/icon",
                           "Button/anime"});
// A double cell's halves; only the first, the free video's, counts down its lock on its icon.
const PartList kHalfParts[] = {
    {"shopView first half",
     shopView::kTemplate,
     "bg/shopViewCell/smallCells/shopViewCellSM0",
     {"icon", "icon/Text", "numsText", "numsName", "Button", "Button/Text", "Button/icon",
      "Button/anime"}},
    {"shopView second half",
     shopView::kTemplate,
     "bg/shopViewCell/smallCells/shopViewCellSM1",
     {"icon", "numsText", "numsName", "Button", "Button/Text", "Button/icon", "Button/anime"}}};
// Indexed by the same h as kHalfParts; the two arrays must keep the same order, or a half would be
// searched with the other half's list.
const char* const kHalves[] = {"smallCells/shopViewCellSM0", "smallCells/shopViewCellSM1"};
// The power-up panel and its lines, copies of the line template.
const PartList kPowerUpParts("shopView power-ups", shopView::kTemplate, "bg/shopViewItemPanel",
                             ShopPowerUps::panelPaths());
const PartList kPowerUpLineParts("shopView power-up line", shopView::kLineTemplate, "",
                                 ShopPowerUps::linePaths());
// The slot machine that opened the shop shows the coins the player has left.
const PartList kSlotMachineParts("shopView slot machine", "Prefabs/UI_SlotMachine", "",
                                 {"bg/playerMoney/money"});

// The payType that goes through the store and shows a dollar icon. Other values are paid with the
// player's coins in keyBuy.
constexpr int kPayMoney = 2;
// Tab numbers are also the tab button indices. Code that tests for a number above kPowerUpsTab
// means the packs tab.
constexpr int kCoinsTab = 0;
constexpr int kChipsTab = 1;
constexpr int kPowerUpsTab = 2;
// A shop id, not a position. fillCoins uses it both to recognise the card's row and to ask whether
// the card is owned.
constexpr int32_t kVipCard = 31;
// A cell index on the power-ups tab. Cell 0 holds two rows, so this cell shows row 4, not row 3.
constexpr int kDaubCell = 3;
constexpr int kCoinPacks = 5;  // shop ids 0 to 5 are the coin packs
constexpr int kCoinPackRuns = 3;
constexpr float kStripLeft = -450;
constexpr float kStripWidth = 900;
constexpr float kStripHeight = 340;
constexpr float kPacksMargin = 25;
constexpr double kTipAfterSeconds = 1296000;  // 15 days
const char* const kMoney = "Sprite/UI/Common/money";
const char* const kDollar = "Sprite/UI/Common/dollor";
const char* const kPlainCell = "Sprite/UI/ShopNew/shop_bg_01";
const char* const kGoldCell = "Sprite/UI/ShopNew/shop_bg_03";

// Gives 0 for a row without reward counts, so the cell texts can be built without checking the
// list first.
int firstCount(const shopItem& r) {
    return r.rewardNums.empty() ? 0 : r.rewardNums[0];
}

// The prefix comes straight before the number: "X" and 500 give "X500".
std::string times(const char* prefix, int n) {
    std::string out = prefix;
    out += std::to_string(n);
    return out;
}

std::string packs(int n) {
    std::string out = std::to_string(n);
    out += " PACK";
    return out;
}

// Switches several parts of one cell together; the paths are relative to the cell, as listed in
// kCellParts.
void show(engine::Node* cell, std::initializer_list<const char*> paths, bool on) {
    for (const char* p : paths) kCellParts.setActive(cell, p, on);
}

// A double cell's half h.
engine::Node* half(engine::Node* cell, int h) {
    // h must be 0 or 1, as it indexes kHalves directly.
    return kCellParts.at(cell, kHalves[h]);
}

}  // namespace

// --- the cell states ---

void shopView::vipState(bool isOpen, engine::Node* cell) {
    // The VIP look replaces the count, icon and name. Opening it has to come after smallCellsState
    // and desState with false, since both of those turn the count and name back on.
    kCellParts.setActive(cell, "vips", isOpen);
    show(cell, {"numsText", "icon", "numsName"}, !isOpen);
}

// Turns a cell into a double one or back. The cell's own background is made transparent rather
// than switched off, because switching off the cell node would hide the halves inside it. Passing
// false restores a cell that was double on the previous tab.
void shopView::smallCellsState(bool isOpen, engine::Node* cell) {
    if (auto* img = cell ? cell->getComponent<engine::Image>() : nullptr)
        img->color.a = isOpen ? 0 : 1;
    show(cell, {"numsText", "numsName", "icon"}, !isOpen);
    kCellParts.setActive(cell, "smallCells", isOpen);
    // The halves carry the buttons of a double cell.
    kCellParts.setActive(cell, "Button", !isOpen);
}

// The text is written even when the badge is hidden, so an old label does not stay behind in a
// reused cell.
void shopView::offIconState(bool isOpen, engine::Node* cell, const std::string& txt) {
    kCellParts.setActive(cell, "offIcon", isOpen);
    kCellParts.setText(cell, "offIcon/Text", txt);
}

// Shows a description in place of the count and name. Table text can carry a line break as two
// characters, a backslash and an n; the loop joins such a pair into one real line break, so "A\nB"
// shrinks from four characters to three. A backslash followed by something else, or at the very
// end, is copied as it stands.
void shopView::desState(bool isOpen, engine::Node* cell, const std::string& txt) {
    kCellParts.setActive(cell, "des", isOpen);
    show(cell, {"numsText", "numsName"}, !isOpen);
    std::string text;
    for (size_t i = 0; i < txt.size(); ++i) {
        if (txt[i] == '\\' && i + 1 < txt.size() && txt[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += txt[i];
        }
    }
    kCellParts.setText(cell, "des", text);
}

// An empty path leaves the old picture in place, which is what keyChange relies on when it just
// hides the sale title.
void shopView::saleIconState(bool isOpen, engine::Node* cell, const std::string& iconPath) {
    kCellParts.setActive(cell, "saleBg", isOpen);
    if (!iconPath.empty()) kCellParts.setSprite(cell, "saleBg/saleIcon", iconPath);
}

// --- opening ---

void shopView::awake() {
    // Must run before keyChange, which draws from these four lists. A tap does not use them: it
    // looks the row up again in GameData::mShopList by id.
    const shop_shelves::Tabs tabs = shop_shelves::tabbedShelves(GameData::mShopList);
    mMoneyData = tabs.coins;
    mChipData = tabs.chips;
    mItemData = tabs.powerUps;
    mGiftData = tabs.packs;
}

// Prepares the window and plays its opening: the dim layer fades in first, then the cells, title
// and tab buttons move into place. Without the background or the dim layer it logs and returns
// before the taps and broadcasts are connected. It draws no tab itself; the animation picks up the
// cells that exist when the fade ends.
void shopView::start() {
    bg_ = kParts.at(node(), "bg");
    auto* dim = kParts.comp<engine::Image>(node(), "Panel");
    if (!bg_ || !dim) {
        engine::Log::error("the tabbed shop lacks its panel");
        return;
    }
    // The dim layer starts fully transparent and the background stays hidden until the 0.15 second
    // fade completes.
    dim->color = engine::Color(0, 0, 0, 0);
    bg_->setActive(false);
    itemPanel = kParts.at(node(), "bg/shopViewItemPanel");
    if (itemPanel)
        powerUps_.fill(itemPanel, kPowerUpParts, itemInfoPath, kPowerUpLineParts,
                       "Sprite/Item/item_", "_s");
    // Tween callbacks run later, so they hold this reference and test it instead of using a bare
    // pointer to a window that may be gone.
    engine::Ref<shopView> self(this);
    engine::Tweens::fade(dim, 0.7f, 0.15f).setOwner(this).onComplete([self] {
        shopView* s = self.get();
        if (!s) return;
        s->bg_->setActive(true);
        for (int i = 0; s->mContent && i < s->mContent->childCount(); ++i) {
            engine::Node* c = s->mContent->child(i);
            // Fading a whole cell needs a CanvasGroup; one is added when the cell has none.
            auto* group = c->getComponent<engine::CanvasGroup>();
            if (!group) group = c->addComponent<engine::CanvasGroup>();
            group->alpha = 0;
            c->setLocalScale({0, 0, 1});
            // Staggers the cells by 0.05 seconds: cell 3 starts after 0.15 and finishes at 0.45.
            const float delay = static_cast<float>(i) * 0.05f;
            engine::Tweens::fade(group, 1.0f, 0.3f).setDelay(delay).setOwner(s);
            engine::Tweens::scale(c, 1.0f, 0.3f)
                .setDelay(delay)
                .setEase(engine::Ease::OutBack)
                .setOwner(s);
        }
        if (engine::Node* title = kParts.at(s->node(), "bg/title")) {
            // The resting place is read before the title is moved 300 up, so the tween ends where
            // the template put it. The tab bar below does the same from 200 underneath.
            const engine::Vec3 place = title->localPosition();
            title->setLocalPosition(place + engine::Vec3{0, 300, 0});
            engine::Tweens::moveLocal(title, place, 0.3f).setOwner(s);
        }
        if (engine::Node* tabs = kParts.at(s->node(), "bg/buttonBg")) {
            const engine::Vec3 place = tabs->localPosition();
            tabs->setLocalPosition(place - engine::Vec3{0, 200, 0});
            engine::Tweens::moveLocal(tabs, place, 0.3f).setOwner(s).onComplete([self] {
                // keyExit ignores closing until this is set, so the slide out cannot start while
                // the tab bar is still sliding in. The last tab button may still be growing then:
                // it starts at 0.3 seconds and ends at 0.6.
                if (self) self->mIsIn = true;
            });
            for (int i = 0; i < tabs->childCount(); ++i) {
                engine::Node* tab = tabs->child(i);
                tab->setLocalScale({0, 0, 1});
                engine::Tweens::scale(tab, 1.0f, 0.3f)
                    .setDelay(static_cast<float>(i) * 0.1f)
                    .setEase(engine::Ease::OutBack)
                    .setOwner(s);
            }
        }
    });
    for (int i = 0; i < 4; ++i)
        kParts.onTap(node(), "bg/buttonBg/Button" + std::to_string(i),
                     [this, i] { keyChange(i, true); });
    // Each pair of event and method here needs its match in onDestroy.
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS, {this, &shopView::itemPanelEffect});
    zub::BroadcastCenter::addListener(Global::BUY_GIFT, {this, &shopView::refreshShop});
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &shopView::buysuccess});
    getTipTimes();
    checkTipOpen();
}

// Drops the three listeners added in start, so that a later broadcast does not call into a
// destroyed window.
void shopView::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS, {this, &shopView::itemPanelEffect});
    zub::BroadcastCenter::removeListener(Global::BUY_GIFT, {this, &shopView::refreshShop});
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW, {this, &shopView::buysuccess});
}

// --- tabs ---

void shopView::changeScrollWidth(int idx) {
    // Fits the scroll strip to the tab and shows the power-up panel on its own tab.
    engine::Node* view = kParts.at(node(), "bg/ScrollView");
    auto* rt = engine::RectTransform::of(view);
    if (!itemPanel) itemPanel = kParts.at(node(), "bg/shopViewItemPanel");
    if (itemPanel) itemPanel->setActive(idx == kPowerUpsTab);
    if (!rt) return;
    // The power-up panel takes the strip's left part on its tab.
    const float panel = idx == kPowerUpsTab ? 1.5f * cellSize + 10 : 0;
    // Width shrinks by exactly what the left position gains, so their sum stays at 450. With a
    // cellSize of 200 the panel takes 310: the strip becomes 590 wide and starts at -140.
    rt->setSize({kStripWidth - panel, kStripHeight});
    rt->setAnchoredPosition({kStripLeft + panel, rt->anchoredPosition().y});
}

// Sizes the scrolled content to the cells in use and puts it back at its start. It reads
// currentPage for the margin, so keyChange must set that first. Four packs with a cellSize of 200
// give 25 + 800 = 825.
void shopView::suitContent(int shown) {
    auto* rt = engine::RectTransform::of(mContent.get());
    if (!rt) return;
    const float margin = currentPage > kPowerUpsTab ? kPacksMargin : 0;
    rt->setSize({margin + static_cast<float>(shown) * cellSize, 350});
    rt->setAnchoredPosition({0, rt->anchoredPosition().y});
}

// Redraws the strip for tab idx. Numbers above the power-ups tab select the packs. The order
// matters: shared parts are reset to a plain state first, then the tab's fill changes what it
// needs, and the visible cells are counted last. Both values of reOpen draw the same; it just
// decides whether the analytics event is sent.
void shopView::keyChange(int idx, bool reOpen) {
    engine::Node* content = mContent.get();
    if (!content || !mCell) return;
    AudioManager::playAudio("se_click");
    changeScrollWidth(idx);
    currentPage = idx;
    // Stops the swells of the old tab first, so no button is left enlarged when its cell is
    // refilled.
    stopButtonAnime();
    const std::vector<shopItem>& rows = idx == kCoinsTab      ? mMoneyData
                                        : idx == kChipsTab    ? mChipData
                                        : idx == kPowerUpsTab ? mItemData
                                                              : mGiftData;
    if (idx <= kPowerUpsTab)
        if (auto* scroll = kParts.comp<engine::ScrollRect>(node(), "bg/ScrollView"))
            scroll->stopMovement();
    // Cells are cloned until there are kCells of them, so later calls find them ready and reuse
    // them. A failed clone ends the call, as the loop could not reach its count.
    while (content->childCount() < kCells) {
        engine::Node* c = engine::Templates::clone(mCell.get(), content);
        if (!c) return;
        c->setName("shopViewCell");
    }
    // The same button nodes are bound again below; entries from the old tab would otherwise
    // survive for buttons that the new tab does not use.
    bought_.clear();
    const float margin = idx > kPowerUpsTab ? kPacksMargin : 0;
    int shown = 0;
    for (int i = 0; i < kCells; ++i) {
        engine::Node* c = content->child(i);
        // With a cellSize of 200, cell 2 sits at 400, or at 425 on the packs tab with its margin.
        if (auto* rt = engine::RectTransform::of(c))
            rt->setAnchoredPosition({margin + static_cast<float>(i) * cellSize, 0});
        kCellParts.setActive(c, "duab", false);
        show(c, {"icon", "numsText", "numsName", "des"}, true);
        // Cells beyond the list are hidden. Rows beyond kCells have no cell and are not drawn.
        if (i >= static_cast<int>(rows.size())) {
            c->setActive(false);
            continue;
        }
        c->setActive(true);
        // Makes the button buyable again before the fill runs, since the previous tab may have
        // left it disabled for an owned item.
        setAvailable(kCellParts, c, true);
        if (auto* icon = kCellParts.comp<engine::Image>(c, "icon")) {
            icon->sprite = rows[static_cast<size_t>(i)].icon;
            icon->color = engine::Color(1, 1, 1, 1);
        }
        saleIconState(false, c, {});
        if (idx == kCoinsTab)
            fillCoins(c, i, rows);
        else if (idx == kChipsTab)
            fillChips(c, i, rows);
        else if (idx == kPowerUpsTab)
            fillPowerUps(c, i, rows);
        else
            fillPacks(c, i, rows);
        // Counted after the fill because fillPowerUps can hide a cell that has a row index but
        // nothing to sell.
        if (c->activeSelf()) ++shown;
    }
    if (!reOpen) NativeMethd::onEvent("tap_shop", "param,1");
    suitContent(shown);
}

// The plain case: one row for one cell, with the special looks of the other tabs switched off.
void shopView::fillChips(engine::Node* c, int i, const std::vector<shopItem>& rows) {
    const shopItem& r = rows[static_cast<size_t>(i)];
    vipState(false, c);
    smallCellsState(false, c);
    offIconState(false, c, {});
    desState(false, c, {});
    kCellParts.setSprite(c, "", kPlainCell);
    kCellParts.setText(c, "numsText", times("X", firstCount(r)));
    kCellParts.setActive(c, "numsName", true);
    kCellParts.setText(c, "numsName", "CHIPS");
    priceStep(c, r, r);
}

// The cells do not follow the rows one to one. Cell 0 is the VIP card from the last row, cell 1 is
// the free video beside row 0, and from cell 2 on a cell sells the row before its index. With
// seven rows, cells 0 to 6 sell row 6, the video with row 0, then rows 1 to 5.
void shopView::fillCoins(engine::Node* c, int i, const std::vector<shopItem>& rows) {
    const size_t n = rows.size();
    smallCellsState(false, c);
    offIconState(false, c, {});
    desState(false, c, {});
    kCellParts.setSprite(c, "", kPlainCell);
    const shopItem& r = rows[static_cast<size_t>(i)];
    auto plain = [&](const shopItem& row) {
        vipState(false, c);
        kCellParts.setText(c, "numsText", times("X", firstCount(row)));
        kCellParts.setSprite(c, "icon", row.icon);
        kCellParts.setActive(c, "numsName", true);
        kCellParts.setText(c, "numsName", "COINS");
    };
    // The card is already in cell 0, so the cell at the card's own index sells the row before it
    // instead, priced in money whatever that row's payType.
    if (r.id == kVipCard && i > 0) {
        const shopItem& before = rows[static_cast<size_t>(i - 1)];
        plain(before);
        kCellParts.setText(c, "Button/Text", priceNumber(before.price));
        kCellParts.setSprite(c, "Button/icon", kDollar);
        setButtonAnime(kCellParts, c);
        bind(kCellParts, c, before);
        return;
    }
    if (i == 1) {
        smallCellsState(true, c);
        const PartList& videoParts = kHalfParts[0];
        engine::Node* video = half(c, 0);
        // A negative count is shown as 0, so -1 never reaches the label.
        videoParts.setText(video, "numsText",
                           std::to_string(std::max(PlayerData::mShopVideoCount, 0)) + "/" +
                               std::to_string(shop_shelves::kVideosADay));
        videoParts.setText(video, "Button/Text", "FREE");
        videoParts.setSprite(video, "Button/icon", kMoney);
        videoParts.setSprite(video, "icon", "Sprite/UI/ShopNew/shop_ad");
        videoParts.setActive(video, "numsName", true);
        videoParts.setText(video, "numsName", "150~400 COINS");
        // A negative lock means the video can be watched now. This comes before setButtonAnime
        // because it switches the lit picture, and a hidden lit picture is not animated.
        setAvailable(videoParts, video, shop_gifts::videoLock() < 0);
        setButtonAnime(videoParts, video);
        // The video has no shop row, so it is connected directly and not through bind; boughtBy
        // gives -1 for its button.
        videoParts.onTap(video, "Button", [this] { keyAds(); });
        const PartList& firstParts = kHalfParts[1];
        engine::Node* first = half(c, 1);
        const shopItem& row0 = rows[0];
        firstParts.setText(first, "numsText", std::to_string(firstCount(row0)));
        firstParts.setText(first, "Button/Text", priceNumber(row0.price));
        firstParts.setSprite(first, "Button/icon", kDollar);
        firstParts.setSprite(first, "icon", row0.icon);
        firstParts.setActive(first, "numsName", true);
        firstParts.setText(first, "numsName", "COINS");
        setAvailable(firstParts, first, true);
        setButtonAnime(firstParts, first);
        bind(firstParts, first, row0);
        return;
    }
    if (i >= 2) {
        const shopItem& row = rows[static_cast<size_t>(i - 1)];
        plain(row);
        priceStep(c, row, row);
        return;
    }
    // The VIP cell sells the list's last row, the VIP card.
    vipState(true, c);
    kCellParts.setSprite(c, "", kGoldCell);
    const shopItem& last = rows[n - 1];
    kCellParts.setText(c, "vips/des", OfferWindow::contentsText(last.id));
    // An owned card is disabled before priceStep, which reads the button's state to decide whether
    // it should shine.
    if (PlayerData::isBuyShopItem(kVipCard)) {
        setAvailable(kCellParts, c, false);
    }
    // The currency follows the first row's payType, while the price and the item bought come from
    // the last row.
    shopItem priced = last;
    priced.payType = r.payType;
    priceStep(c, priced, last);
}

// Cell 0 is double and sells rows 0 and 1, so later cells sell the row after their index. With
// five rows, cell 3 sells row 4 and cell 4, which keyChange had switched on, is hidden again.
void shopView::fillPowerUps(engine::Node* c, int i, const std::vector<shopItem>& rows) {
    const size_t n = rows.size();
    vipState(false, c);
    offIconState(false, c, {});
    desState(false, c, {});
    if (i == 0) {
        // Comes after desState, which has just shown the cell's own count and name; here they must
        // be hidden behind the halves.
        smallCellsState(true, c);
        for (int h = 0; h < 2 && static_cast<size_t>(h) < n; ++h) {
            const PartList& parts = kHalfParts[h];
            engine::Node* seller = half(c, h);
            const shopItem& row = rows[static_cast<size_t>(h)];
            parts.setText(seller, "numsText", packs(firstCount(row)));
            parts.setText(seller, "Button/Text", std::to_string(row.price));
            parts.setSprite(seller, "Button/icon", kMoney);
            parts.setSprite(seller, "icon", row.icon);
            parts.setActive(seller, "numsName", false);
            // The first half's icon carries the label used for the video countdown. A power-up has
            // no countdown, so the label is emptied.
            if (h == 0) parts.setText(seller, "icon/Text", "");
            setAvailable(parts, seller, true);
            setButtonAnime(parts, seller);
            bind(parts, seller, row);
        }
        return;
    }
    const size_t at_ = static_cast<size_t>(i + 1);
    if (at_ >= n) {
        c->setActive(false);
        return;
    }
    const shopItem& row = rows[at_];
    // The badge goes on cells 1 and 2, which hold rows 2 and 3.
    offIconState(i == 1 || i == 2, c, "Best\nValue");
    smallCellsState(false, c);
    kCellParts.setSprite(c, "", kGoldCell);
    kCellParts.setSprite(c, "icon", row.icon);
    kCellParts.setText(c, "numsText", packs(firstCount(row)));
    kCellParts.setActive(c, "numsName", false);
    priceStep(c, row, row);
    // This cell uses its own group of parts, so the ordinary icon, count, name and description are
    // hidden. keyChange reverses both on the next draw.
    if (i == kDaubCell) {
        kCellParts.setActive(c, "duab", true);
        kCellParts.setSprite(c, "duab/icon", row.icon);
        kCellParts.setText(c, "duab/numsText", "24time");
        kCellParts.setText(c, "duab/numsName", row.name);
        kCellParts.setText(c, "duab/des", row.des);
        show(c, {"icon", "numsText", "numsName", "des"}, false);
        setAvailable(kCellParts, c, true);
    }
    // Applies the button's present state once more so that its colour and lit picture agree with
    // whether it can be tapped.
    auto* b = kCellParts.comp<engine::Button>(c, "Button");
    setAvailable(kCellParts, c, b && b->interactable);
}

// One row for one cell, with a description instead of a count. The discount badge appears only
// when discountBadge returns text.
void shopView::fillPacks(engine::Node* c, int i, const std::vector<shopItem>& rows) {
    const shopItem& row = rows[static_cast<size_t>(i)];
    kCellParts.setSprite(c, "", kGoldCell);
    vipState(false, c);
    smallCellsState(false, c);
    const std::string badge = shop_shelves::discountBadge(row);
    offIconState(!badge.empty(), c, badge);
    if (!badge.empty()) kCellParts.setSprite(c, "offIcon", "Sprite/UI/Shop/off_50");
    // The gift sales' des holds their counts for the lobby shop: both shops describe a pack by
    // what it gives.
    desState(true, c, OfferWindow::contentsText(row.id));
    // Title pictures are numbered from 1 by position, not by shop id: the first cell uses the one
    // ending in 01.
    saleIconState(true, c, "Sprite/UI/ShopNew/shop_saletitle_0" + std::to_string(i + 1));
    kCellParts.setText(c, "saleBg/Text", row.name);
    // An owned pack with an id below 64 gets a faded icon and a disabled button; this has to
    // precede priceStep for the button to stay without its shine.
    if (row.id < 64 && PlayerData::isBuyShopItem(row.id)) {
        if (auto* icon = kCellParts.comp<engine::Image>(c, "icon"))
            icon->color = engine::Color(1, 1, 1, 0.6f);
        setAvailable(kCellParts, c, false);
    }
    priceStep(c, row, row);
}

// Price text and currency of row r; the button buys target.
void shopView::priceStep(engine::Node* c, const shopItem& r, const shopItem& target) {
    // r decides the currency and target gives the price and the id bought; they differ just for
    // the VIP card. A button disabled beforehand still gets its price text, but no shine and no
    // enabled colour.
    const bool money = r.payType == kPayMoney;
    kCellParts.setText(c, "Button/Text",
                       money ? priceNumber(target.price) : std::to_string(target.price));
    kCellParts.setSprite(c, "Button/icon", money ? kDollar : kMoney);
    auto* b = kCellParts.comp<engine::Button>(c, "Button");
    if (b && b->interactable) {
        setButtonAnime(kCellParts, c);
        setTrsButtonColor(kCellParts, c, enableButtonColor);
    }
    bind(kCellParts, c, target);
}

// Connects a seller's button to a row. Just the id is captured, so the tap does not depend on the
// row reference living on; an id no longer in the list makes the tap do nothing.
void shopView::bind(const PartList& parts, engine::Node* seller, const shopItem& row) {
    engine::Node* button = parts.at(seller, "Button");
    if (!button) return;
    bought_[button] = row.id;
    const int32_t id = row.id;
    parts.onTap(seller, "Button", [this, id] {
        if (const shopItem* r = GameData::mShopList.find(id)) keyBuy(*r);
    });
}

// Gives the shop id bound to a button in the current draw, or -1 when it has none.
int32_t shopView::boughtBy(engine::Node* button) const {
    const auto it = bought_.find(button);
    return it == bought_.end() ? -1 : it->second;
}

// Null until the cells have been made, or when i is past the last one. i must not be negative, as
// only the upper end is checked.
engine::Node* shopView::cell(int i) const {
    engine::Node* content = mContent.get();
    return content && i < content->childCount() ? content->child(i) : nullptr;
}

// --- buttons: each of a cell or a half, looked up from it through its list ---

void shopView::setAvailable(const PartList& parts, engine::Node* seller, bool available) {
    // Keeps three things together: whether the button accepts taps, its colour, and its lit
    // picture. Disabling also ends a running swell and restores the size.
    engine::Node* button = parts.at(seller, "Button");
    if (!button) return;
    if (auto* b = button->getComponent<engine::Button>()) b->interactable = available;
    setTrsButtonColor(parts, seller, available ? enableButtonColor : disableButtonColor);
    if (!available) stopSingleButtonAnime(parts, seller);
}

// The two known colours also switch the lit picture on or off. Another colour tints the button and
// leaves that picture as it was.
void shopView::setTrsButtonColor(const PartList& parts, engine::Node* seller,
                                 engine::Color colour) {
    auto* img = parts.comp<engine::Image>(seller, "Button");
    if (!img) return;
    img->color = colour;
    if (colour == enableButtonColor)
        parts.setActive(seller, "Button/anime", true);
    else if (colour == disableButtonColor)
        parts.setActive(seller, "Button/anime", false);
}

// The buy button's shine: a quick swell of its lit picture.
void shopView::setButtonAnime(const PartList& parts, engine::Node* seller) {
    engine::Node* anime = parts.at(seller, "Button/anime");
    // Skipping what is not visible lets callers pass both halves of a cell without asking whether
    // the cell is double.
    if (!anime || !anime->activeInHierarchy()) return;
    // A swell restarted halfway would take the enlarged size as its start and return to it, so the
    // old tween is ended and the size reset to 1. Two yoyo loops go up and back in 0.3 seconds.
    engine::Tweens::kill(anime);
    anime->setLocalScale({1, 1, 1});
    engine::Tweens::scale(anime, 1.06f, 0.15f).setLoops(2, engine::LoopType::Yoyo).setOwner(this);
}

// Resetting the scale matters because ending a tween midway leaves the picture at its current
// size.
void shopView::stopSingleButtonAnime(const PartList& parts, engine::Node* seller) {
    engine::Node* anime = parts.at(seller, "Button/anime");
    if (!anime) return;
    engine::Tweens::kill(anime);
    anime->setLocalScale({1, 1, 1});
}

// Repeats the shine on the visible cells. Halves are tried just on the coins and power-ups tabs,
// where double cells occur; the large button of a double cell is hidden, so its swell is skipped.
void shopView::playButtonAnimation() {
    for (int i = 0; i < kCells; ++i) {
        engine::Node* c = cell(i);
        if (!c || !c->activeSelf()) continue;
        if (currentPage == kCoinsTab || currentPage == kPowerUpsTab)
            for (int h = 0; h < 2; ++h) setButtonAnime(kHalfParts[h], half(c, h));
        auto* b = kCellParts.comp<engine::Button>(c, "Button");
        if (!b || !b->interactable) continue;
        setTrsButtonColor(kCellParts, c, enableButtonColor);
        setButtonAnime(kCellParts, c);
    }
}

// Covers hidden cells and halves too, as a cell may change its look on the next tab.
void shopView::stopButtonAnime() {
    for (int i = 0; i < kCells; ++i) {
        engine::Node* c = cell(i);
        if (!c) continue;
        stopSingleButtonAnime(kCellParts, c);
        for (int h = 0; h < 2; ++h) stopSingleButtonAnime(kHalfParts[h], half(c, h));
    }
}

// --- buying ---

void shopView::keyBuy(const shopItem& spd) {
    // Taps are ignored once the window is sliding out.
    if (closing_) return;
    AudioManager::playAudio("se_click");
    if (spd.payType == kPayMoney) {
        purchase_.start(this, spd.id);
        return;
    }
    // When the coin payment is refused, the player sees a message and is taken to the coins tab.
    if (!ShopUtils::buyWithCoins(spd)) {
        shop_gifts::showMessage(node(), "Need More Gold", true);
        keyChange(kCoinsTab, true);
    }
}

// Counts coin pack purchases across sessions and stops at three. The third one, moving the saved
// count from 2 to 3, sends the attribution event. The count is saved before the flag is tested, so
// if analytics is off at that moment, this method does not send the event later.
void shopView::buysuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    // Only the coin packs count; an answer without an id is none of them.
    if (payidx < 0 || payidx > kCoinPacks) return;
    const int n = engine::Settings::getInt("bugGoldNum", 0);
    if (n >= kCoinPackRuns) return;
    engine::Settings::setInt("bugGoldNum", n + 1);
    engine::Settings::save();
    if (n + 1 == kCoinPackRuns && Global::firebseEnable)
        engine::Host::analytics().attributionEvent("f_buy_coins_3", {});
}

// A purchase can change the payment count and what is owned, so both the tip and the current tab
// are drawn again.
void shopView::refreshShop(const std::string& /*key*/, zub::DataBundle* /*bundle*/) {
    checkTipOpen();
    keyChange(currentPage, false);
}

// Passes the bought item ids to the power-up panel; without a bundle nothing is played.
void shopView::itemPanelEffect(const std::string& /*key*/, zub::DataBundle* bundle) {
    if (bundle) powerUps_.effect(bundle->getValue("itemids", std::string()), true, this);
}

// --- the free video ---

void shopView::keyAds() {
    AudioManager::playAudio("se_click");
    // The answer may arrive after the window has closed, so the callback tests the reference
    // first.
    engine::Ref<shopView> self(this);
    video_.request(node(), [self](bool ok) {
        if (self) self->adsCallBack(ok, AdsScript::kNetwork);
    });
}

// The coins are granted and counted by the time this runs: the coins tab is drawn again.
void shopView::adsCallBack(bool success, const std::string& /*paltom*/) {
    // A failed or abandoned video leaves the strip as it is, on whichever tab the player has open.
    if (success) keyChange(kCoinsTab, false);
}

// Runs each frame to show the remaining lock on the video's icon; a negative lock clears the text.
// It writes to cell 1's first half on whatever tab is open, and that half is hidden outside the
// coins tab.
void shopView::updateVideoLock() {
    const PartList& parts = kHalfParts[0];
    engine::Node* video = half(cell(1), 0);
    if (!video) return;
    const int lock = shop_gifts::videoLock();
    parts.setText(video, "icon/Text", lock >= 0 ? std::to_string(lock) : std::string());
    auto* b = parts.comp<engine::Button>(video, "Button");
    // Acts just when the button's state has to flip. Calling setAvailable each frame would keep
    // cutting short the swell of a locked button and rewriting its colour.
    if (!b || b->interactable == (lock < 0)) return;
    setAvailable(parts, video, lock < 0);
}

// --- per frame ---

void shopView::getTipTimes() {
    // With no uses left, the daub cell's button is made buyable again while its tab is open. The
    // remaining count is written to the panel on every tab.
    if (PlayerData::mTipTimes <= 0 && currentPage == kPowerUpsTab)
        setAvailable(kCellParts, cell(kDaubCell), true);
    kParts.setText(node(), "bg/shopViewItemPanel/daubBg/titleBg/title",
                   std::to_string(PlayerData::mTipTimes) + "time");
}

// The tip is for players without a payment whose first login is more than 15 days back. It is
// judged at opening and on refreshShop, not per frame.
void shopView::checkTipOpen() {
    const double since = (engine::Clock::now() - PlayerData::m_firstLoginTime).totalSeconds();
    if (engine::Node* tip = kParts.at(node(), "bg/tip"))
        tip->setActive(PlayerData::m_payCount == 0 && since > kTipAfterSeconds);
}

void shopView::update(float dt) {
    getTipTimes();
    updateVideoLock();
    // The shine repeats once the collected frame time reaches buttonAnimeRefreshTime; the frame
    // that plays it starts again from zero and adds nothing.
    if (currentButtonAnimeTime >= buttonAnimeRefreshTime) {
        currentButtonAnimeTime = 0;
        playButtonAnimation();
    } else {
        currentButtonAnimeTime += dt;
    }
    // litTab_ remembers the last drawn choice, so the four tab pictures are set just when the tab
    // changes. A page number outside 0 to 3 lights the nearest tab.
    const int lit = std::clamp(currentPage, 0, 3);
    if (lit == litTab_) return;
    litTab_ = lit;
    for (int i = 0; i < 4; ++i)
        kParts.setSprite(node(), "bg/buttonBg/Button" + std::to_string(i),
                         i == lit ? "Sprite/UI/Shop/tab_on" : "Sprite/UI/Shop/tab_off");
}

// --- closing ---

void shopView::keyExit() {
    Global::isOpenUIPanel = false;
    if (!mIsIn || closing_) return;
    // Set before the slide starts, so a second tap on exit does not start another one and keyBuy
    // refuses new purchases meanwhile.
    closing_ = true;
    AudioManager::playAudio("se_click");
    engine::Ref<shopView> self(this);
    // Without a background there is nothing to slide, so the window closes at once.
    if (!bg_) return finishExit();
    engine::Tweens::moveLocalY(bg_, 540, 0.6f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            if (self) self->finishExit();
        });
}

// The parent's coin text and mCloseCallback are handled while the window still exists. The UseItem
// callbacks are moved into a local list first and run after destroy, so calling them does not need
// this component's members.
void shopView::finishExit() {
    engine::Node* parent = node()->parent();
    // The match is on the exact node name, including its suffix; under another parent no coin text
    // is touched.
    if (parent && parent->name() == "UI_SlotMachine(Clone)")
        kSlotMachineParts.setText(parent, "bg/playerMoney/money",
                                  std::to_string(PlayerData::Money()));
    if (mCloseCallback) mCloseCallback();
    auto callbacks = std::move(UseItem);
    UseItem.clear();
    node()->destroy();
    for (auto& callback : callbacks)
        if (callback) callback();
}
