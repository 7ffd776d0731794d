/*
 * Turns the rows of GameData::mShopList into cells cloned from one template cell and keeps them in
 * two parallel vectors, strip_ and cells_, which layout, paging and removal walk by the same
 * index. start() finds the nodes, builds the strip while it is hidden and lets reveal() bring it
 * in once the background has dimmed. A tap on a buy button goes through keyBuy(), which hands
 * money rows to purchase_ and settles the others at once; buySuccess() reacts to the purchase
 * broadcast. update() polls each frame for balance flags, the lit tab and bought specials. exit()
 * slides the window out before finishClose() runs the callbacks and ends it.
 */
#include "shop/ui_shopAllItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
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
#include "lobby/MissionView.h"
#include "player/AdsScript.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopUtils.h"
#include "shop/ui_luckscale.h"

// Runs at static initialisation. The quoted names are separate from the C++ names, so renaming a
// method leaves the registered name as it was.
static engine::Registrar<ui_shopAllItem> registerShop("ui_shopAllItem", [](auto& t) {
    t.field("itemInfoPath", &ui_shopAllItem::itemInfoPath)
        .handler("exit", &ui_shopAllItem::exit)
        .handler("keyExit", &ui_shopAllItem::keyExit)
        .handler("keyAds", &ui_shopAllItem::keyAds)
        .handler("keyCloseInfo", &ui_shopAllItem::keyCloseInfo);
});

namespace {

using Kind = shop_shelves::LobbyCell::Kind;

namespace {

// The info panel's parts are looked up from ui_shopAllItemGifts.cpp through part().
const PartList kParts("ui_shopAllItem", ui_shopAllItem::kTemplate, "",
                      {"bg",
                       "bg/ScrollView",
                       "bg/ScrollView/Content",
                       "bg/ScrollView/Content/shopViewCell",
                       "bg/ScrollView/Content/shopViewItemPanel",
                       "Title",
                       "bg/btnExit",
                       "openInfoBtn",
                       "Panel",
                       "bg/title",
                       "bg/buttonBg",
                       "bg/buttonBg/Button0",
                       "bg/buttonBg/Button1",
                       "bg/buttonBg/Button2",
                       "bg/buttonBg/Button3",
                       "bg/buttonBg/Button0/Text",
                       "bg/buttonBg/Button1/Text",
                       "bg/buttonBg/Button2/Text",
                       "bg/buttonBg/Button3/Text",
                       "mask",
                       "InfoPanel",
                       "InfoPanel/bg",
                       "InfoPanel/bg/ScrollView/Viewport/Content",
                       "InfoPanel/bg/ScrollView/Viewport/Content/page01/bg",
                       "InfoPanel/bg/ScrollView/Viewport/Content/page02/bg"});
// Paths here start at Title, so lookups pass mTitle and not the window's node. The ten itemCount
// entries match indices 0 to 9 of PlayerData::mItemNum, which flushTitle() walks.
const PartList kTitleParts("ui_shopAllItem counters", ui_shopAllItem::kTemplate, "Title",
                           {"moneyBg/Text", "chipBg/Text", "ticketBg/Text", "itemBg/Text",
                            "itemBg/itemCount/0", "itemBg/itemCount/1", "itemBg/itemCount/2",
                            "itemBg/itemCount/3", "itemBg/itemCount/4", "itemBg/itemCount/5",
                            "itemBg/itemCount/6", "itemBg/itemCount/7", "itemBg/itemCount/8",
                            "itemBg/itemCount/9"});

// Each cell is a copy of the strip's own cell, which holds one part per kind of cell; a coin or
// chip cell holds two halves.
const PartList kCellParts("ui_shopAllItem cell", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell",
                          {"Gift", "Daub", "Gold", "Chips", "Pack", "Lucky", "NewVip",
                           "BingoPass"});
const PartList kGiftParts("ui_shopAllItem gift", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell/Gift",
                          {"supperoffer/Text", "icon", "offIcon", "offIcon/Text", "buy", "buy/Text",
                           "chips", "chips/num", "boost", "boost/num", "gold", "gold/num"});
// Shared by four kinds of offer whose parts have the same layout, so one fill method can work with
// whichever list it is given. It must stand above the lists that use it: objects in one file are
// initialised in the order they are defined.
const std::vector<std::string_view> kOfferPaths = {"title/Text",   "des", "offIcon",
                                                   "offIcon/Text", "buy", "buy/Text"};
const PartList kDaubParts("ui_shopAllItem daub alert", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell/Daub", kOfferPaths);
const PartList kLuckyParts("ui_shopAllItem lucky sale", ui_shopAllItem::kTemplate,
                           "bg/ScrollView/Content/shopViewCell/Lucky", kOfferPaths);
const PartList kNewVipParts("ui_shopAllItem VIP sale", ui_shopAllItem::kTemplate,
                            "bg/ScrollView/Content/shopViewCell/NewVip", kOfferPaths);
const PartList kPassParts("ui_shopAllItem pass", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell/BingoPass", kOfferPaths);
const PartList kPackParts("ui_shopAllItem pack", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell/Pack",
                          {"icon", "titlebg/Text", "epic/Text", "rare/Text", "comme/Text",
                           "offIcon", "offIcon/Text", "buy", "buy/coin", "buy/Text"});
const PartList kGoldParts("ui_shopAllItem coins", ui_shopAllItem::kTemplate,
                          "bg/ScrollView/Content/shopViewCell/Gold",
                          {"shopViewCellSMFree", "shopViewCellSM0", "shopViewCellSM1"});
const PartList kChipsParts("ui_shopAllItem chips", ui_shopAllItem::kTemplate,
                           "bg/ScrollView/Content/shopViewCell/Chips",
                           {"shopViewCellSM0", "shopViewCellSM1"});
const std::vector<std::string_view> kHalfPaths = {"numsText", "icon",    "buy",
                                                  "buy/Text", "offIcon", "offIcon/Text"};
// The first index is 0 for coins and 1 for chips, the second 0 for the upper half and 1 for the
// lower. makeCell() uses the same half counter to pick cell.id or cell.lower.
const PartList kHalfParts[2][2] = {
    {{"ui_shopAllItem coins upper half", ui_shopAllItem::kTemplate,
      "bg/ScrollView/Content/shopViewCell/Gold/shopViewCellSM0", kHalfPaths},
     {"ui_shopAllItem coins lower half", ui_shopAllItem::kTemplate,
      "bg/ScrollView/Content/shopViewCell/Gold/shopViewCellSM1", kHalfPaths}},
    {{"ui_shopAllItem chips upper half", ui_shopAllItem::kTemplate,
      "bg/ScrollView/Content/shopViewCell/Chips/shopViewCellSM0", kHalfPaths},
     {"ui_shopAllItem chips lower half", ui_shopAllItem::kTemplate,
      "bg/ScrollView/Content/shopViewCell/Chips/shopViewCellSM1", kHalfPaths}}};

}  // namespace

// Measures along the strip's x. Two coin cells at the start stand at 10 and 10 + 170 + 10 = 190; a
// chip cell after them opens a new group and stands at 190 + 170 + 26 = 386.
constexpr float kCellWidth = 170;
constexpr float kPanelWidth = 400;
constexpr float kSameGap = 10;
constexpr float kGroupGap = 26;
constexpr float kMargin = 10;
// The payType of rows sold for money; rows with another value are priced and paid for in coins.
constexpr int kPayMoney = 2;
// Ids of the two packs that report a tap event of their own; fillPack() passes no event for other
// packs.
constexpr int32_t kDaubPack5 = 23;
constexpr int32_t kDaubPack25 = 24;
const engine::Color kTabLit{1, 1, 1, 1};
const engine::Color kTabDim{0.67f, 0.81f, 1, 1};

// Cells of one group sit closer together than cells of two groups.
int groupOf(Kind kind) {
    switch (kind) {
        case Kind::Gold:
            return 1;
        case Kind::Credit:
            return 2;
        case Kind::PowerUps:
        case Kind::Pack:
            return 3;
        // Gifts and the special offers all land here, so they count as one group and sit 10 apart.
        default:
            return 0;
    }
}

// Gives the name of the cell child that shows this kind, as listed in kCellParts. PowerUps has no
// name because makeCell() returns its panel before it asks for a part.
const char* partOf(Kind kind) {
    switch (kind) {
        case Kind::Gift:
            return "Gift";
        case Kind::Daub:
            return "Daub";
        case Kind::Lucky:
            return "Lucky";
        case Kind::NewVip:
            return "NewVip";
        case Kind::Pass:
            return "BingoPass";
        case Kind::Gold:
            return "Gold";
        case Kind::Credit:
            return "Chips";
        case Kind::Pack:
            return "Pack";
        default:
            return "";
    }
}

// The list of a cell's part of kind.
const PartList& partsOf(Kind kind) {
    switch (kind) {
        case Kind::Gift:
            return kGiftParts;
        case Kind::Daub:
            return kDaubParts;
        case Kind::Lucky:
            return kLuckyParts;
        case Kind::NewVip:
            return kNewVipParts;
        case Kind::Pass:
            return kPassParts;
        case Kind::Gold:
            return kGoldParts;
        case Kind::Credit:
            return kChipsParts;
        // Pack lands here. PowerUps would too, but makeCell() has returned by then.
        default:
            return kPackParts;
    }
}

// The words over a badge picture: pictures carry no text.
std::string badgeWords(const std::string& sprite) {
    // The double badge is compared whole, the others by the end of the name, so the folder in
    // front of it does not matter. A sprite that matches none gets no words.
    if (sprite == shop_shelves::kDoubleBadge) return "100%\nMORE";
    if (sprite.ends_with("off_50")) return "50%\nOFF";
    if (sprite.ends_with("off_hot")) return "HOT";
    if (sprite.ends_with("off_best")) return "BEST";
    return {};
}

// Tests payType just as keyBuy() does, so the currency on the button matches the way the tap is
// settled.
std::string priceOf(const shopItem& row) {
    return row.payType == kPayMoney ? dollarPrice(row.price)
                                    : engine::culture::formatInt(row.price);
}

std::string times(int n) {
    return "x" + engine::culture::formatInt(n);
}

engine::Text* textOf(engine::Node* n) {
    return n ? n->getComponent<engine::Text>() : nullptr;
}

}  // namespace

// Returns null when no window could be opened, so callers that go on to set callbacks or a page
// must check.
ui_shopAllItem* ui_shopAllItem::showDialog(engine::Node* parent) {
    auto* w = nodes::openWindow<ui_shopAllItem>(kTemplate, parent);
    if (w) w->node()->setLocalScale({1, 1, 1});
    return w;
}

engine::Node* ui_shopAllItem::part(std::string_view path) const {
    return kParts.at(node(), path);
}

// Raised here and lowered in onDestroy(), so the flag stands for as long as the window exists.
void ui_shopAllItem::awake() {
    Global::mIsOpenShop = true;
}

// The order matters: the nodes come first, then the strip, and updateTabs() comes last because
// pageX() reads the positions of cells already laid out.
void ui_shopAllItem::start() {
    mRoot = kParts.at(node(), "bg");
    mContent = kParts.at(node(), "bg/ScrollView/Content");
    mCell = kParts.at(node(), "bg/ScrollView/Content/shopViewCell");
    mTitle = kParts.at(node(), "Title");
    itemPanel = kParts.at(node(), "bg/ScrollView/Content/shopViewItemPanel");
    // A template without a title or a power-up panel still opens. Without one of these three,
    // start() stops before it builds cells or adds listeners.
    if (!mRoot || !mContent || !mCell) {
        engine::Log::error("the shop window lacks its strip");
        return;
    }
    // Hidden until reveal(), so the cells are not seen at full size before their entrance.
    mRoot->setActive(false);
    if (engine::Node* n = kParts.at(node(), "bg/btnExit")) n->setActive(false);
    kParts.onTap(node(), "openInfoBtn", [this] { keyOpenInfo(); });
    flushTitle();
    initItemPanel();
    buildStrip();
    // reveal() runs when the dimming ends, or at once if the template has no Panel image. The
    // callback holds a Ref and tests it, so it does nothing if the window has gone by then.
    if (auto* dim = kParts.comp<engine::Image>(node(), "Panel")) {
        dim->color.a = 0;
        engine::Ref<ui_shopAllItem> self(this);
        engine::Tweens::fade(dim, 0.7f, 0.2f).setOwner(this).onComplete([self] {
            if (self) self->reveal();
        });
    } else {
        reveal();
    }
    // Tabs use the quick form of keyChange(): a 0.8 second scroll with no input mask and no
    // analytics.
    for (int i = 0; i < 4; ++i)
        kParts.onTap(node(), "bg/buttonBg/Button" + std::to_string(i),
                     [this, i] { keyChange(i, true); });
    // Both listeners refer to this object, so onDestroy() must remove the same two pairs of key
    // and method. A listener added here needs its removal there.
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &ui_shopAllItem::buySuccess});
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS,
                                      {this, &ui_shopAllItem::itemPanelEffect});
    if (Global::mFirstTimeAfterTeach) teachMoveContent();
    initInfoPanel();
    updateTabs();
}

void ui_shopAllItem::onDestroy() {
    Global::mIsOpenShop = false;
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &ui_shopAllItem::buySuccess});
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS,
                                         {this, &ui_shopAllItem::itemPanelEffect});
}

// --- the strip ---

void ui_shopAllItem::buildStrip() {
    // Entry i of strip_ describes entry i of cells_. A cell that could not be made is stored as an
    // empty Ref and not skipped, since skipping it would shift every later pair.
    strip_ = shop_shelves::lobbyStrip(GameData::mShopList, shop_shelves::specialsNow());
    for (const LobbyCell& cell : strip_) cells_.emplace_back(makeCell(cell));
    // The template cell may go only after the last clone. From here on makeCell() has nothing left
    // to copy.
    mCell->destroy();
    mCell = nullptr;
    layoutStrip();
}

// Copies the template cell and turns on the one part that fits the cell's kind. The power-up panel
// is not copied: the template's single panel is turned on and returned, so that it takes its place
// in the strip like any other cell.
engine::Node* ui_shopAllItem::makeCell(const LobbyCell& cell) {
    if (cell.kind == Kind::PowerUps) {
        if (itemPanel) itemPanel->setActive(true);
        return itemPanel;
    }
    engine::Node* n = engine::Templates::clone(mCell, mContent);
    if (!n) return nullptr;
    n->setName("shopViewCell");
    n->setActive(true);
    // reveal() fades a cell through this group. The power-up panel returned above without one, so
    // reveal() adds it there if it is missing.
    n->addComponent<engine::CanvasGroup>();
    engine::Node* part = kCellParts.at(n, partOf(cell.kind));
    const shopItem* row = GameData::mShopList.find(cell.id);
    // The clone is returned unfilled when its part or row is missing, so it keeps its slot and its
    // 170 units of width.
    if (!part || !row) return n;
    part->setActive(true);
    const PartList& parts = partsOf(cell.kind);
    switch (cell.kind) {
        case Kind::Gift:
            fillGift(part, *row);
            break;
        case Kind::Daub:
            parts.setText(part, "title/Text", "DAUB ALERT");
            parts.setText(part, "des", row->des);
            fillPriced(parts, part, *row, true);
            bindBuy(parts, part, row->id, {});
            break;
        case Kind::Gold:
        case Kind::Credit: {
            const bool gold = cell.kind == Kind::Gold;
            const std::string event = gold ? "shop_coins_tap" : "shop_chips_tap";
            // One cell shows two rows: cell.id in the upper half and cell.lower in the lower. If
            // an id has no row in the table, its half is left as the template has it.
            for (int half = 0; half < 2; ++half) {
                const int32_t id = half == 0 ? cell.id : cell.lower;
                const shopItem* r = GameData::mShopList.find(id);
                if (!r) continue;
                // A negative price marks a free row, which skips the price, badge and buy button
                // below. The node remembered for it is the whole cell, not the half.
                if (r->price < 0) {
                    // The free rows: the video above, the daily gift below.
                    if (half == 0) {
                        mFreeTopObj = n;
                        parts.setActive(part, "shopViewCellSMFree", true);
                    } else {
                        mDailyTopObj = n;
                        RefreshDailyFreeGift(n);
                    }
                    continue;
                }
                const PartList& halfParts = kHalfParts[gold ? 0 : 1][half];
                engine::Node* h = parts.at(part, half == 0 ? "shopViewCellSM0" : "shopViewCellSM1");
                if (!h) continue;
                h->setActive(true);
                halfParts.setText(
                    h, "numsText",
                    engine::culture::formatInt(r->rewardNums.empty() ? 0 : r->rewardNums[0]));
                halfParts.setSprite(h, "icon", r->icon);
                fillPriced(halfParts, h, *r, true);
                bindBuy(halfParts, h, id, event);
            }
            break;
        }
        case Kind::Pack:
            fillPack(part, *row);
            break;
        // Lucky, NewVip and Pass arrive here, each with its own list but with the same paths
        // inside it.
        default:
            fillSpecial(parts, part, *row);
            break;
    }
    return n;
}

void ui_shopAllItem::fillGift(engine::Node* part, const shopItem& row) {
    const PartList& parts = kGiftParts;
    parts.setText(part, "supperoffer/Text", row.name);
    parts.setSprite(part, "icon", row.icon);
    // Both "-1" and an empty field mean that the row has no badge. This badge is the row's own
    // picture and is not entered in mOffIconDic, so a purchase does not redraw it.
    if (row.offIcon != "-1" && !row.offIcon.empty()) {
        parts.setActive(part, "offIcon", true);
        parts.setSprite(part, "offIcon", row.offIcon);
        parts.setText(part, "offIcon/Text", badgeWords(row.offIcon));
    }
    parts.setText(part, "buy/Text", priceOf(row));
    // des: chips, power-ups, coins; a zero or missing count is left out.
    const char* slots[] = {"chips", "boost", "gold"};
    const char* counts[] = {"chips/num", "boost/num", "gold/num"};
    size_t i = 0;
    size_t from = 0;
    // The position in des picks the slot, so an empty entry still counts. For "5000,,3" the first
    // entry shows 5000 chips, the second is empty and leaves boost untouched, and the third shows
    // x3 beside gold. Entries after the third are ignored.
    while (i < 3 && from <= row.des.size()) {
        const size_t comma = row.des.find(',', from);
        // For the last entry the length is npos minus from, which substr cuts down to the end of
        // the text.
        const std::string entry = row.des.substr(from, comma - from);
        int n = 0;
        // stoi throws on text that does not begin with a number and on a number too large for an
        // int. Either then counts as zero and its slot is left out.
        try {
            n = entry.empty() ? 0 : std::stoi(entry);
        } catch (const std::exception&) {
            n = 0;
        }
        if (n > 0) {
            parts.setActive(part, slots[i], true);
            parts.setText(part, counts[i], i == 0 ? engine::culture::formatInt(n) : times(n));
        }
        ++i;
        // Without this break npos + 1 would wrap to 0 and the loop would read the list from its
        // start again.
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    bindBuy(parts, part, row.id, {});
}

// Writes the price and, if badge is set, shows the corner badge and remembers its place for
// buySuccess(). The entry keeps a bare pointer to parts, so parts must outlive the window; the
// callers pass file-level lists, which do.
void ui_shopAllItem::fillPriced(const PartList& parts, engine::Node* part, const shopItem& row,
                                bool badge) {
    parts.setText(part, "buy/Text", priceOf(row));
    if (!badge || !parts.at(part, "offIcon")) return;
    // Keyed by row id, so filling the same row again replaces the entry. The node is held by Ref
    // and can be tested later, because this map does not keep the cell in the strip.
    mOffIconDic[row.id] = Badge{&parts, engine::Ref<engine::Node>(part)};
    showBadge(parts, part, row);
}

// Fills a lucky, VIP or pass offer. The badge is not remembered for a redraw: once such a row is
// bought, removeTakenSpecials() takes the whole cell away.
void ui_shopAllItem::fillSpecial(const PartList& parts, engine::Node* part, const shopItem& row) {
    parts.setText(part, "title/Text", row.title.empty() ? row.name : row.title);
    parts.setText(part, "des", row.des);
    if (row.offIcon != "-1" && !row.offIcon.empty()) {
        parts.setActive(part, "offIcon", true);
        parts.setSprite(part, "offIcon", row.offIcon);
        parts.setText(part, "offIcon/Text", badgeWords(row.offIcon));
    }
    parts.setText(part, "buy/Text", priceOf(row));
    // The pass event is the fallback for any pageIdx that is neither the lucky sale nor the VIP
    // sale.
    const char* event = row.pageIdx == ShopItemType::LuckySale    ? "shop_lucky_sale_tap"
                        : row.pageIdx == ShopItemType::NewVipSale ? "shop_jackpotvip_tap"
                                                                  : "shop_bingopass_tap";
    bindBuy(parts, part, row.id, event);
}

void ui_shopAllItem::fillPack(engine::Node* part, const shopItem& row) {
    const PartList& parts = kPackParts;
    parts.setSprite(part, "icon", row.icon);
    parts.setText(part, "titlebg/Text", row.des);
    const char* grades[] = {"epic/Text", "rare/Text", "comme/Text"};
    // rewardNums is read in the order of grades: {2, 5} gives x2 on the first label, x5 on the
    // second and a blank third. Writing the blank clears whatever the template's label held.
    for (size_t i = 0; i < 3; ++i)
        parts.setText(part, grades[i], i < row.rewardNums.size() ? times(row.rewardNums[i]) : "");
    const bool coins = row.payType != kPayMoney;
    parts.setActive(part, "buy/coin", coins);
    fillPriced(parts, part, row, true);
    // Must follow fillPriced(), which writes the price afresh and would drop these spaces. They
    // move the price along beside the coin picture.
    if (coins)
        if (auto* t = parts.comp<engine::Text>(part, "buy/Text")) t->text = "   " + t->text;
    const std::string event = row.id == kDaubPack5    ? "shop_5items_tap"
                              : row.id == kDaubPack25 ? "shop_25items_tap"
                                                      : std::string();
    bindBuy(parts, part, row.id, event);
}

// The tap keeps the id and looks the row up each time, so it does not depend on a reference into
// the table staying valid. If the row is gone, the tap does nothing.
void ui_shopAllItem::bindBuy(const PartList& parts, engine::Node* part, int32_t id,
                             std::string event) {
    parts.onTap(part, "buy", [this, id, event] {
        const shopItem* row = GameData::mShopList.find(id);
        if (!row) return;
        keyBuy(*row);
        // Sent whatever keyBuy() did with the tap, so the event counts taps and not purchases.
        if (!event.empty()) NativeMethd::onEvent(event, "param,1");
    });
}

// Used when a cell is filled and again after a purchase. cornerBadge() is asked each time, so the
// badge can change its picture or disappear.
void ui_shopAllItem::showBadge(const PartList& parts, engine::Node* part, const shopItem& row) {
    engine::Node* badge = parts.at(part, "offIcon");
    if (!badge) return;
    const std::string sprite = shop_shelves::cornerBadge(row);
    badge->setActive(!sprite.empty());
    if (sprite.empty()) return;
    nodes::setSprite(badge, sprite);
    parts.setText(part, "offIcon/Text", badgeWords(sprite));
}

void ui_shopAllItem::layoutStrip() {
    float x = kMargin;
    int group = -1;
    for (size_t i = 0; i < strip_.size(); ++i) {
        engine::Node* n = cells_[i].get();
        // Skipped before group and x change, so a missing cell leaves neither a width nor a gap
        // behind.
        if (!n) continue;
        const int g = groupOf(strip_[i].kind);
        // group is -1 until the first cell is placed, so the strip starts with the margin alone.
        if (group >= 0) x += g == group ? kSameGap : kGroupGap;
        group = g;
        if (auto* rt = engine::RectTransform::of(n)) rt->setAnchoredPosition({x, 0});
        x += strip_[i].kind == Kind::PowerUps ? kPanelWidth : kCellWidth;
    }
    // x is now the right edge of the last cell, and the margin is added once more behind it. Two
    // coin cells and a chip cell end at 386 + 170 = 556 and make the content 566 wide.
    if (auto* rt = engine::RectTransform::of(mContent)) rt->setWidth(x + kMargin);
}

engine::Node* ui_shopAllItem::cellNode(size_t i) const {
    return i < cells_.size() ? cells_[i].get() : nullptr;
}

// Either id of a coin or chip cell leads to the same node. Returns null if no cell shows the row.
engine::Node* ui_shopAllItem::cellOf(int32_t shopId) const {
    for (size_t i = 0; i < strip_.size(); ++i)
        if (strip_[i].id == shopId || strip_[i].lower == shopId) return cells_[i].get();
    return nullptr;
}

// The content's x is 0 at the start and negative further on. A page whose first cell stands at 386
// asks for 10 - 386 = -376, which leaves that cell 10 from the view's left edge. With content 566
// wide in a view of 400, the strip can go no further than 400 - 566 = -166, so the result is -166.
float ui_shopAllItem::pageX(int idx) const {
    const shop_shelves::Pages pages = shop_shelves::lobbyPages(strip_);
    const int page = std::clamp(idx, 0, 3);
    float x = 0;
    // An index past the strip, or a negative one turned huge by the cast, fails the bounds check
    // in cellNode() and leaves x at 0.
    if (engine::Node* n = cellNode(static_cast<size_t>(pages.at[page])))
        if (auto* rt = engine::RectTransform::of(n)) x = kMargin - rt->anchoredPosition().x;
    auto* content = engine::RectTransform::of(mContent);
    auto* view = engine::RectTransform::of(kParts.at(node(), "bg/ScrollView"));
    // The min with 0 covers content narrower than the view. Without it the lower bound could
    // exceed the upper one, which std::clamp does not allow.
    const float least = content && view ? std::min(0.0f, view->size().x - content->size().x) : 0;
    return std::clamp(x, least, 0.0f);
}

void ui_shopAllItem::reveal() {
    if (!mRoot) return;
    mRoot->setActive(true);
    for (size_t i = 0; i < cells_.size(); ++i) {
        engine::Node* n = cells_[i].get();
        if (!n) continue;
        // Cells come in one after another: the fourth (i = 3) starts at 0.45 seconds and is done
        // at 0.95.
        const float delay = static_cast<float>(i) * 0.15f;
        auto* group = n->getComponent<engine::CanvasGroup>();
        if (!group) group = n->addComponent<engine::CanvasGroup>();
        group->alpha = 0;
        engine::Tweens::fade(group, 1.0f, 0.5f).setDelay(delay).setOwner(this);
        n->setLocalScale({0, 0, 1});
        engine::Tweens::scale(n, 1.0f, 0.5f)
            .setDelay(delay)
            .setEase(engine::Ease::OutBack)
            .setOwner(this);
    }
    for (engine::Node* n :
         {kParts.at(node(), "bg/btnExit"), mTitle, kParts.at(node(), "openInfoBtn")}) {
        if (!n) continue;
        n->setActive(true);
        // The resting place is read before the node is shifted, so the slide ends where the
        // template put it. Calling this again in mid-slide would take a shifted place as the
        // target.
        const engine::Vec3 place = n->localPosition();
        n->setLocalPosition(place + engine::Vec3{0, 150, 0});
        engine::Tweens::moveLocal(n, place, 0.8f).setOwner(this);
    }
    // Runs while the entrance tweens are still under way. The callback is moved out and the member
    // cleared before the call, so it runs once even if it leads back here.
    if (mOpenCallback) {
        auto open = std::move(mOpenCallback);
        mOpenCallback = nullptr;
        open();
    }
    if (engine::Node* title = kParts.at(node(), "bg/title")) {
        const engine::Vec3 place = title->localPosition();
        title->setLocalPosition(place + engine::Vec3{0, 300, 0});
        engine::Tweens::moveLocal(title, place, 0.3f).setOwner(this);
    }
    if (engine::Node* tabs = kParts.at(node(), "bg/buttonBg")) {
        const engine::Vec3 place = tabs->localPosition();
        tabs->setLocalPosition(place - engine::Vec3{0, 200, 0});
        engine::Tweens::moveLocal(tabs, place, 0.3f).setOwner(this);
        for (int i = 0; i < tabs->childCount(); ++i) {
            engine::Node* tab = tabs->child(i);
            tab->setLocalScale({0, 0, 1});
            engine::Tweens::scale(tab, 1.0f, 0.3f)
                .setDelay(static_cast<float>(i) * 0.1f)
                .setEase(engine::Ease::OutBack)
                .setOwner(this);
        }
    }
}

// --- pages ---

void ui_shopAllItem::moveStrip(float x, float seconds) {
    auto* rt = engine::RectTransform::of(mContent);
    if (!rt) return;
    // An earlier scroll and the ScrollRect's own momentum would both go on changing the same x, so
    // both are stopped before the new move starts.
    engine::Tweens::kill(rt);
    if (auto* scroll = kParts.comp<engine::ScrollRect>(node(), "bg/ScrollView"))
        scroll->stopMovement();
    engine::Tweens::anchorPosX(rt, x, seconds).setOwner(this);
}

void ui_shopAllItem::keyChange(int idx, bool reOpen) {
    if (idx < 0 || !mContent) return;
    const float x = pageX(idx);
    if (reOpen) {
        moveStrip(x, 0.8f);
        return;
    }
    // The slow form: the mask goes on at once, the scroll starts at 0.5 seconds and lasts 2, and
    // the mask comes off at 2.5 as the scroll ends. Changing one of these times means changing the
    // others.
    if (engine::Node* n = kParts.at(node(), "mask")) n->setActive(true);
    engine::Ref<ui_shopAllItem> self(this);
    delayCall(0.5, [self, x, idx] {
        if (!self) return;
        self->moveStrip(x, 2.0f);
        static const char* events[] = {"", "goshop_fromcions", "goshop_fromchips",
                                       "goshop_fromitems"};
        // An idx above 3 counts as page 3, as it does in pageX(). Page 0 reports no event.
        const int page = std::min(idx, 3);
        if (page > 0) NativeMethd::onEvent(events[page], "param,1");
        self->delayCall(2.0, [self] {
            if (self) kParts.setActive(self->node(), "mask", false);
        });
    });
}

void ui_shopAllItem::updateTabs() {
    auto* rt = engine::RectTransform::of(mContent);
    if (!rt || !mRoot) return;
    // The lit tab is the page whose start the strip has passed last.
    const float x = rt->anchoredPosition().x;
    int lit = 0;
    for (int page = 1; page < 4; ++page)
        if (x <= pageX(page) + 1.0f && pageX(page) < pageX(page - 1)) lit = page;
    // This runs every frame, so the tabs are repainted only on a change. litTab_ begins at -1,
    // which makes the first call paint all four.
    if (lit == litTab_) return;
    litTab_ = lit;
    for (int i = 0; i < 4; ++i) {
        const std::string tab = "bg/buttonBg/Button" + std::to_string(i);
        if (auto* t = kParts.comp<engine::Text>(node(), tab + "/Text"))
            t->color = i == lit ? kTabLit : kTabDim;
        kParts.setSprite(node(), tab,
                         i == lit ? "Sprite/UI/Shop/tab_on" : "Sprite/UI/Shop/tab_off");
    }
}

// --- buying ---

void ui_shopAllItem::keyBuy(const shopItem& spd) {
    // Ignores taps made while the window is sliding out.
    if (closing_) return;
    AudioManager::playAudio("se_click");
    // A money purchase is only started here and the counters are left alone; what follows it is
    // handled in buySuccess().
    if (spd.payType == kPayMoney) {
        purchase_.start(this, spd.id);
        return;
    }
    if (!ShopUtils::buyWithCoins(spd)) {
        zub::UI::BaseUI::ShowToast(engine::RectTransform::of(node()), "Need More Gold", 1, 1, 1, 1,
                                   "Sprite/img_toastbg", 20);
    } else {
        flushTitle();
    }
    // The parent may carry the lobby's MissionView, whose counters are refreshed too. This runs
    // after a refused coin purchase as well as after a successful one.
    if (auto* lobby = node()->parent() ? node()->parent()->getComponent<MissionView>() : nullptr)
        lobby->flushTitle();
}

// payidx is used as the id of the bought row; a null bundle counts as -1.
void ui_shopAllItem::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (payidx == shop_shelves::kNewVip) {
        if (const shopItem* row = GameData::mShopList.find(payidx))
            UI_GeneralRewardWindow::showBeerDialog(Global::caculateShopReward(*row), nullptr, false,
                                                   true);
        flushTitle();
    } else if (payidx == shop_shelves::kLuckySaleId) {
        flushTitle();
    } else if (payidx == shop_shelves::kPassBundle) {
        zub::UI::BaseUI::ShowToast(engine::RectTransform::of(node()), "You Get The PassBundle Gift",
                                   1, 1, 1, 1, "Sprite/img_toastbg", 20);
    }
    // Finds rows that fillPriced() entered with a badge; gifts and specials are not among them.
    // The Ref is tested because the cell may have gone since it was filled.
    const auto badge = mOffIconDic.find(payidx);
    const shopItem* row = GameData::mShopList.find(payidx);
    if (badge != mOffIconDic.end() && badge->second.part && row)
        showBadge(*badge->second.parts, badge->second.part.get(), *row);
}

// Asks PlayerData each frame instead of waiting for a broadcast, so a special bought by another
// route leaves the strip too.
void ui_shopAllItem::removeTakenSpecials() {
    bool removed = false;
    for (size_t i = 0; i < strip_.size();) {
        const Kind kind = strip_[i].kind;
        const bool special = kind == Kind::Lucky || kind == Kind::NewVip || kind == Kind::Pass;
        if (special && PlayerData::isBuyShopItem(strip_[i].id)) {
            if (cells_[i]) cells_[i]->destroy();
            // Both vectors lose entry i together to stay parallel. i is not advanced, because the
            // next cell has moved into its place.
            strip_.erase(strip_.begin() + static_cast<long>(i));
            cells_.erase(cells_.begin() + static_cast<long>(i));
            removed = true;
            continue;
        }
        ++i;
    }
    if (!removed) return;
    layoutStrip();
    auto* rt = engine::RectTransform::of(mContent);
    auto* view = engine::RectTransform::of(kParts.at(node(), "bg/ScrollView"));
    if (rt && view) {
        // The strip narrowed: it stays within the view.
        const float least = std::min(0.0f, view->size().x - rt->size().x);
        rt->setAnchoredPosition(
            {std::clamp(rt->anchoredPosition().x, least, 0.0f), rt->anchoredPosition().y});
    }
}

// --- counters ---

void ui_shopAllItem::flushTitle() {
    if (!mTitle) return;
    kTitleParts.setText(mTitle, "moneyBg/Text", engine::culture::formatInt(PlayerData::Money()));
    kTitleParts.setText(mTitle, "chipBg/Text", engine::culture::formatInt(PlayerData::Chip()));
    kTitleParts.setText(mTitle, "ticketBg/Text", engine::culture::formatInt(PlayerData::Ticket()));
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int n = PlayerData::mItemNum[static_cast<size_t>(i)];
        sum += n;
        kTitleParts.setText(mTitle, "itemBg/itemCount/" + std::to_string(i),
                            "x " + std::to_string(n));
    }
    kTitleParts.setText(mTitle, "itemBg/Text", engine::culture::formatInt(sum));
}

void ui_shopAllItem::playAnimTxt(engine::Node* txt, int numStart, int numEnd) {
    auto* t = textOf(txt);
    if (!t) return;
    // The tween calls both lambdas after this method has returned, so they share the running value
    // through a shared_ptr and hold the label by a Ref that is tested before each write.
    engine::Ref<engine::Text> ref(t);
    auto value = std::make_shared<float>(static_cast<float>(numStart));
    engine::Tweens::to<float>(
        t, [value] { return *value; },
        [ref, value](float v) {
            *value = v;
            if (ref) ref->text = engine::culture::formatInt(static_cast<int>(v));
        },
        static_cast<float>(numEnd), 1.5f)
        .setOwner(this);
}

namespace {

// Reads a label's number back by keeping its digits, so "12,345" gives 12345. No digits, or more
// than nine, gives 0: nine digits always fit an int, while ten could make stoi throw.
int shownNumber(engine::Text* t) {
    if (!t) return 0;
    std::string digits;
    for (char c : t->text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() || digits.size() > 9 ? 0 : std::stoi(digits);
}

}  // namespace

// Counts from the number the label shows now to the current balance. If flushTitle() has already
// written that balance, start and end are equal and only the pulse is seen.
void ui_shopAllItem::flushCoinNum() {
    engine::Node* txt = kTitleParts.at(mTitle, "moneyBg/Text");
    if (!txt) return;
    // Ten passes of 0.15 seconds last 1.5, as long as the count in playAnimTxt(). The even number
    // lets the back-and-forth end at the scale it began with.
    engine::Tweens::scale(txt->parent(), 1.08f, 0.15f)
        .setLoops(10, engine::LoopType::Yoyo)
        .setOwner(this);
    playAnimTxt(txt, shownNumber(textOf(txt)), PlayerData::Money());
}

// Works on its own label, so it can run at the same time as the coin count.
void ui_shopAllItem::flushChipNum() {
    engine::Node* txt = kTitleParts.at(mTitle, "chipBg/Text");
    if (!txt) return;
    engine::Tweens::scale(txt->parent(), 1.08f, 0.15f)
        .setLoops(10, engine::LoopType::Yoyo)
        .setOwner(this);
    playAnimTxt(txt, shownNumber(textOf(txt)), PlayerData::Chip());
}

void ui_shopAllItem::update(float /*dt*/) {
    if (!mRoot) return;
    updateFreeVideo();
    updateTabs();
    engine::Ref<ui_shopAllItem> self(this);
    if (Global::mShopCoinRise) {
        // Lowered before the delay, so one rise starts one animation. Left up, it would queue
        // another in each frame of the two seconds.
        Global::mShopCoinRise = false;
        delayCall(2.0, [self] {
            if (self) self->flushCoinNum();
        });
    }
    if (Global::mShopChipRise) {
        Global::mShopChipRise = false;
        delayCall(2.0, [self] {
            if (self) self->flushChipNum();
        });
    }
    removeTakenSpecials();
}

// --- closing ---

void ui_shopAllItem::exit() {
    if (closing_) return;
    closing_ = true;
    Global::isOpenUIPanel = false;
    AudioManager::playAudio("se_click");
    if (!mRoot) return finishClose();
    engine::Ref<ui_shopAllItem> self(this);
    engine::Tweens::moveLocalY(mRoot, 540, 0.6f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            if (self) self->finishClose();
        });
}

void ui_shopAllItem::finishClose() {
    // The callbacks are moved to a local list first, so one that adds to mCloseCallback does not
    // disturb the loop.
    auto callbacks = std::move(mCloseCallback);
    mCloseCallback.clear();
    for (auto& callback : callbacks)
        if (callback) callback();
    // On this path the window is not destroyed here: showCloseShopTeach() takes over, and no offer
    // is made.
    if (!PlayerData::mTeach && !PlayerData::mTeachGame2 && Global::mFirstTimeAfterTeach) {
        showCloseShopTeach();
        return;
    }
    // Must come before the destroy, since the offer is opened on this node's parent.
    exitOffer();
    node()->destroy();
}

// Closing the shop may offer the supply pack the player is shortest of.
void ui_shopAllItem::exitOffer() {
    if (PlayerData::mLevel < 4 || PlayerData::m_shopPopInterval < 5) return;
    // Reset as soon as the level and the count allow an offer, even if no shortage is then found.
    // The count must reach 5 again before the next try.
    PlayerData::m_shopPopInterval = 0;
    int offer = -1;
    // The first shortage found wins, in the order chips, coins, items. With 3000 chips and 1000
    // coins the offer is 135, although coins are low as well.
    if (PlayerData::Chip() < 5000)
        offer = 135;
    else if (PlayerData::Money() < 5000)
        offer = 136;
    else if (PlayerData::getItemNum() <= 19)
        offer = 134;
    if (offer >= 0) ui_luckscale::showDialog(offer, node()->parent());
}
