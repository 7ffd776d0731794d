/*
 * Runs the pass window: a track that scrolls sideways with free, level and paid columns, plus a
 * button that buys the pass. start reads the bingo count once, fills in the prices, builds the
 * cells through initPanel and listens for finished purchases. The reward rules sit in PassTrack;
 * track() builds one from the shared step table and the stored count, and it is asked both when a
 * cell is drawn and when it is claimed. The exit button and a matching purchase both end in
 * closePanel, after which closing_ blocks buying and claiming.
 */
#include "events/UI_PassBundle.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/BaseUI.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/base/Random.h"
#include "engine/template/Registry.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<UI_PassBundle> registerPassBundle("UI_PassBundle", [](auto& t) {
    t.field("tdEvent_buy", &UI_PassBundle::tdEvent_buy)
        .handler("keyBuy", &UI_PassBundle::keyBuy)
        .handler("closePanel", &UI_PassBundle::closePanel);
});

namespace {

constexpr const char* kFreeColumn = "Scroll/Content/freeList/Content";
constexpr const char* kLevelColumn = "Scroll/Content/levelList/Content";
constexpr const char* kPaidColumn = "Scroll/Content/payList/Content";
// Indexed by the numeric value of a PassBundleType in setItemData, so the order here must follow
// that enum.
constexpr const char* kKindIcons[] = {"iconTicket", "iconAlert", "iconItem", "iconChip",
                                      "iconMoney"};
constexpr float kFadeSeconds = 0.3f;
// Longer than kFadeSeconds, so the backdrop finishes fading before the node is destroyed.
constexpr float kLeaveSeconds = 0.5f;
constexpr float kDim = 0.7f;
constexpr float kDropHeight = 600.f;
constexpr float kDropSeconds = 0.5f;

// Does nothing for a null backdrop or one without an Image.
void fadeTo(engine::Node* backdrop, float alpha) {
    if (auto* image = backdrop ? backdrop->getComponent<engine::Image>() : nullptr)
        engine::Tweens::fade(image, alpha, kFadeSeconds);
}

// The hidden cell templates of the columns.
constexpr const char* kFreeCell = "Scroll/Content/freeList/Content/ui_freeBundle";
// Lives in the free column and fills the place of a step that has no free reward.
constexpr const char* kEmptyCell = "Scroll/Content/freeList/Content/ui_empty";
constexpr const char* kLevelCell = "Scroll/Content/levelList/Content/ui_levelIcon";
constexpr const char* kPaidCell = "Scroll/Content/payList/Content/ui_payBundle";

const PartList kWindowParts("UI_PassBundle", UI_PassBundle::kTemplate, "",
                            {UI_PassBundle::kPanel, "Canvas"});
// From the panel.
const PartList kParts("UI_PassBundle", UI_PassBundle::kTemplate, UI_PassBundle::kPanel,
                      {"buyBtn", "btnExit", "buyBtn/des1", "buyBtn/des1/dollar", "buyBtn/discount",
                       "buyBtn/discount/des2", "buyBtn/discount/des2/dollar", "bingos/num",
                       kFreeColumn, kLevelColumn, kPaidColumn, "Scroll/Content/levelList/barBg/bar",
                       kFreeCell, kEmptyCell, kLevelCell, kPaidCell, "Scroll/Content", "Scroll"});
// The cells, copies of the templates above, each looked up in itself.
const PartList kLevelCellParts("UI_PassBundle level", UI_PassBundle::kTemplate,
                               "Canvas/Panel/Bg/Scroll/Content/levelList/Content/ui_levelIcon",
                               {"num"});
// Paths relative to a single cell; the free and paid templates share them, so both must have
// children with these names.
const std::vector<std::string_view> kRewardCellPaths = {kKindIcons[0], kKindIcons[1], kKindIcons[2],
                                                        kKindIcons[3], kKindIcons[4], "num",
                                                        "lock",        "receive",     "glow"};
const PartList kFreeCellParts("UI_PassBundle free reward", UI_PassBundle::kTemplate,
                              "Canvas/Panel/Bg/Scroll/Content/freeList/Content/ui_freeBundle",
                              kRewardCellPaths);
const PartList kPaidCellParts("UI_PassBundle paid reward", UI_PassBundle::kTemplate,
                              "Canvas/Panel/Bg/Scroll/Content/payList/Content/ui_payBundle",
                              kRewardCellPaths);

const PartList& cellParts(PassTrack::Column column) {
    return column == PassTrack::Column::Free ? kFreeCellParts : kPaidCellParts;
}

// A shown copy of the hidden cell template at path, at the end of its column.
engine::Node* copyOf(engine::Node* panel, const char* path) {
    // Gives null when the template is missing, and callers then skip that cell. The copy needs
    // setActive because the template itself is hidden.
    engine::Node* original = kParts.at(panel, path);
    if (!original) return nullptr;
    engine::Node* copy = engine::Templates::clone(original, original->parent());
    if (copy) copy->setActive(true);
    return copy;
}

// The price texts leave a run of blanks after lead for the dollar sign: the text's child
// "dollar" is centred on that run.
void placeDollar(engine::Node* panel, std::string_view path, const std::string& lead) {
    // Works by measuring pieces of the text. With "For ONLY    4.99" the lead is 8 characters and
    // digits is 12. If the whole text is 150 wide, the lead 80 and everything before the 4 is 110,
    // the gap's middle is 95 from the left edge, so the dollar goes to -75 + 95 = 20. This counts
    // from the text's centre, so it relies on the text being centred on its node.
    auto* price = kParts.comp<engine::Text>(panel, path);
    engine::Node* dollar = price ? kParts.at(panel, std::string(path) + "/dollar") : nullptr;
    if (!dollar) return;
    const std::string shown = price->text;
    const size_t digits = shown.find_first_not_of(' ', lead.size());
    // A text that doesn't begin with lead, or has only blanks after it, offers no gap to centre
    // on, so the dollar is hidden.
    if (shown.compare(0, lead.size(), lead) != 0 || digits == std::string::npos) {
        dollar->setActive(false);
        return;
    }
    const float whole = price->preferredWidth();
    // The gap is measured with the first digit attached, and that digit's own width is taken off
    // later, so the result doesn't depend on how trailing blanks are measured. The text is changed
    // for each measurement and must be put back before returning.
    price->text = shown.substr(0, digits + 1);
    const float toDigit = price->preferredWidth();
    price->text = shown.substr(digits, 1);
    const float digit = price->preferredWidth();
    price->text = lead;
    const float before = lead.empty() ? 0.f : price->preferredWidth();
    price->text = shown;
    const float gapEnd = toDigit - digit;
    dollar->setLocalPosition({-whole / 2 + (before + gapEnd) / 2, 0, 0});
}

}  // namespace

UI_PassBundle* UI_PassBundle::showDialog() {
    return nodes::openWindow<UI_PassBundle>(kTemplate);
}

// Built anew on each call from mBingoCount, so the window keeps judging by the count read in start
// even if the live one moves on.
PassTrack UI_PassBundle::track() const {
    return PassTrack(GameData::mPassBundleDic, mBingoCount);
}

void UI_PassBundle::start() {
    mBingoCount = PassTrack::current().bingos();
    panel_ = kWindowParts.at(node(), kPanel);
    // Copies the shop row. When there is none, the id check below decides whether the buy button
    // stays.
    if (const shopItem* row = GameData::mShopList.find(PassTrack::kShopId)) mPassItem = *row;
    if (!panel_) {
        engine::Log::error("UI_PassBundle without " + std::string(kPanel));
        return;
    }
    nodes::onTap(kParts.at(panel_, "buyBtn"), "", [this] { keyBuy(); });
    nodes::onTap(kParts.at(panel_, "btnExit"), "", [this] { closePanel(); });
    if (PassTrack::passTaken() || mPassItem.id != PassTrack::kShopId)
        if (engine::Node* buy = kParts.at(panel_, "buyBtn")) buy->setActive(false);
    nodes::setText(kParts.at(panel_, "buyBtn/des1"), "",
                   "For ONLY    " + priceNumber(mPassItem.price));
    nodes::setText(kParts.at(panel_, "buyBtn/discount/des2"), "",
                   "     " + priceNumber(mPassItem.pseudoPrice));
    // The old price shows only when it is really higher: 9.99 against 4.99 shows it, equal prices
    // hide it.
    if (engine::Node* discount = kParts.at(panel_, "buyBtn/discount"))
        discount->setActive(mPassItem.pseudoPrice > mPassItem.price);
    // Must follow the setText calls, since it measures the texts they set. The lead has to match
    // the start of the text exactly, or the dollar is hidden.
    placeDollar(panel_, "buyBtn/des1", "For ONLY");
    placeDollar(panel_, "buyBtn/discount/des2", "");
    nodes::setText(kParts.at(panel_, "bingos/num"), "", std::to_string(mBingoCount));
    // The backdrop is the panel's parent. It starts fully clear so that the fade to kDim is
    // visible.
    if (auto* dim = panel_->parent()->getComponent<engine::Image>()) dim->color.a = 0;
    fadeTo(panel_->parent(), kDim);
    // The panel drops into its place from above.
    const engine::Vec3 home = panel_->localPosition();
    // home has to be read before this move, because it is where the tween ends. OutBack overshoots
    // a little before settling there.
    panel_->setLocalPosition({home.x, home.y + kDropHeight, home.z});
    engine::Tweens::moveLocal(panel_, home, kDropSeconds)
        .setEase(engine::Ease::OutBack)
        .setOwner(this);
    initPanel();
    listening_ = zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW,
                                                   {this, &UI_PassBundle::buySuccess});
}

// start returns early without a panel, before it adds the listener, so removal depends on
// listening_.
void UI_PassBundle::onDestroy() {
    Global::isOpenUIPanel = false;
    if (listening_)
        zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                             {this, &UI_PassBundle::buySuccess});
}

// ---- the track

void UI_PassBundle::initPanel() {
    // Every non-null step adds one cell to each of the three columns, which keeps a step's level,
    // free and paid cells in line.
    const PassTrack rules = track();
    sizeTrack(static_cast<int32_t>(GameData::mPassBundleDic.size()));
    for (const auto& [key, step] : GameData::mPassBundleDic) {
        if (!step) continue;
        if (engine::Node* icon = copyOf(panel_, kLevelCell))
            kLevelCellParts.setText(icon, "num", std::to_string(step->mCount));
        if (rules.state(*step, Column::Free) == PassTrack::Reward::None)
            copyOf(panel_, kEmptyCell);
        else if (engine::Node* cell = copyOf(panel_, kFreeCell))
            setItemData(key, step->mFreeType, step->mFreeNum, cell, Column::Free);
        if (engine::Node* cell = copyOf(panel_, kPaidCell))
            setItemData(key, step->mPayType, step->mPayNum, cell, Column::Paid);
    }
    if (engine::Node* bar = kParts.at(panel_, "Scroll/Content/levelList/barBg/bar")) {
        // At a fraction of 0 the bar stays as the template has it. Otherwise its width is a share
        // of the parent's width less 2: half of a 402 wide parent gives 200.
        const float fraction = rules.barFraction();
        if (fraction > 0) {
            bar->setLocalScale({1, 1, 1});
            const float width = engine::RectTransform::of(bar->parent())->rect().w;
            engine::RectTransform::of(bar)->sizeDelta.x = fraction * (width - 2);
        }
    }
    // Has to come after sizeTrack, because focusOn works out the scroll range from the content
    // width set there.
    focusOn(rules.focusIndex());
}

// Draws a cell by its reward state. Ahead only answers a tap with a toast, Locked shows the lock,
// Claimed shows the received mark, and Open glows and can be claimed.
void UI_PassBundle::setItemData(int32_t key, PassBundleType kind, int32_t amount,
                                engine::Node* cell, Column column) {
    const PartList& parts = cellParts(column);
    const auto k = static_cast<int32_t>(kind);
    // A kind outside the icon table shows no icon, but its amount and state are still set.
    if (k >= 0 && k < static_cast<int32_t>(std::size(kKindIcons)))
        parts.setActive(cell, kKindIcons[k], true);
    parts.setText(cell, "num", nodes::numbered("x", amount));
    const PassTrack::Reward state = track().state(key, column);
    if (state == PassTrack::Reward::Ahead) {
        nodes::onTap(cell, "", [this] { toast("No More Reward !"); });
        return;
    }
    parts.setActive(cell, "lock", state == PassTrack::Reward::Locked);
    parts.setActive(cell, "receive", state == PassTrack::Reward::Claimed);
    // Locked and claimed cells lose their click callbacks, so tapping them does nothing.
    if (state != PassTrack::Reward::Open) {
        if (auto* b = nodes::comp<engine::Button>(cell, "")) b->onClick.clear();
        return;
    }
    parts.setActive(cell, "glow", true);
    // The callback holds a Ref instead of the raw pointer and checks it when tapped, skipping the
    // claim if the cell is gone.
    engine::Ref<engine::Node> ref(cell);
    nodes::onTap(cell, "", [this, key, kind, amount, ref, column] {
        if (engine::Node* c = ref.get()) keyReciveReward(key, kind, amount, c, column);
    });
}

void UI_PassBundle::keyReciveReward(int32_t key, PassBundleType kind, int32_t amount,
                                    engine::Node* cell, Column column) {
    if (closing_) return;
    AudioManager::playAudio("se_click");
    // The claim decides everything: unless it is granted, no reward window opens, the cell stays
    // unchanged and no event is sent.
    if (track().claim(key, column, engine::Random::global()) != PassTrack::Claim::Granted) return;
    UI_GeneralRewardWindow::showDialog(static_cast<int32_t>(kind), amount);
    cellParts(column).setActive(cell, "receive", true);
    cellParts(column).setActive(cell, "glow", false);
    // The event parameter joins column and step key, so a free reward with key 3 sends
    // "param,free_3".
    NativeMethd::onEvent(
        "bingopass_rewards",
        (column == Column::Free ? "param,free_" : "param,pay_") + std::to_string(key));
    if (auto* b = nodes::comp<engine::Button>(cell, "")) {
        b->interactable = false;
        b->onClick.clear();
    }
}

// The distance from one step to the next: a 150 wide cell with a spacing of 10 gives 160. It is
// taken from the free column but used for the whole track, so the columns need equal pitch.
// Missing parts give 0.
float UI_PassBundle::pitch() const {
    engine::Node* column = kParts.at(panel_, kFreeColumn);
    engine::Node* cell = kParts.at(panel_, kFreeCell);
    auto* layout = column ? column->getComponent<engine::HorizontalLayoutGroup>() : nullptr;
    if (!cell || !layout) return 0;
    return engine::RectTransform::of(cell)->sizeDelta.x + layout->spacing;
}

// The content holds every step side by side; the bar's track spans them.
void UI_PassBundle::sizeTrack(int32_t steps) {
    engine::Node* column = kParts.at(panel_, kFreeColumn);
    auto* layout = column ? column->getComponent<engine::HorizontalLayoutGroup>() : nullptr;
    auto* content = engine::RectTransform::of(kParts.at(panel_, "Scroll/Content"));
    if (!layout || !content || steps <= 0) return;
    // Each pitch includes a spacing, but n cells have only n - 1 gaps, so one is taken off. With
    // padding 20, 30 steps, pitch 160 and spacing 10 the width is 20 + 4800 - 10 = 4810.
    const float width =
        layout->padding.horizontal() + static_cast<float>(steps) * pitch() - layout->spacing;
    // The content may grow but never shrinks below the width it already has.
    content->sizeDelta.x = std::max(width, content->sizeDelta.x);
}

// The track opens at the first reward to claim (or the last step reached), one step in from the
// left edge.
void UI_PassBundle::focusOn(int32_t index) {
    auto* scroll = kParts.comp<engine::ScrollRect>(panel_, "Scroll");
    auto* content = engine::RectTransform::of(kParts.at(panel_, "Scroll/Content"));
    auto* view = engine::RectTransform::of(kParts.at(panel_, "Scroll"));
    if (!scroll || !content || !view) return;
    // The distance the content can scroll. When it all fits there is nothing to scroll, and
    // returning here also avoids dividing by zero.
    const float spare = content->sizeDelta.x - view->rect().w;
    if (spare <= 0) return;
    // With pitch 160, index 5 gives 640; over a spare of 4000 that is a position of 0.16. Index 0
    // would be negative and is held at the left edge, while late steps are clamped to the right
    // end.
    const float x = std::max(0.f, static_cast<float>(index - 1) * pitch());
    scroll->setHorizontalNormalizedPosition(std::clamp(x / spare, 0.f, 1.f));
}

// ---- buying and closing

void UI_PassBundle::keyBuy() {
    // A second tap is ignored while a purchase is still pending.
    if (closing_ || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    if (!tdEvent_buy.empty()) NativeMethd::onEvent(tdEvent_buy, "param,1");
    purchase_.start(this, PassTrack::kShopId);
}

// Only the pass's own offer closes the window; what the pass opens is claimed on the next visit.
void UI_PassBundle::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    // The listener also hears purchases of other offers, so payidx tells them apart; a missing
    // bundle reads as -1.
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    if (payidx == PassTrack::kShopId) closePanel();
}

// Can be reached by a tap and by a purchase, so closing_ is set first and a second call does
// nothing.
void UI_PassBundle::closePanel() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    if (panel_) fadeTo(panel_->parent(), 0);
    // The callback is moved out and the member cleared before the call, so it runs at most once
    // even if it leads back into this window.
    auto callback = std::move(mCloseCallback);
    mCloseCallback = nullptr;
    if (callback) callback();
    node()->destroy(kLeaveSeconds);
    PlayerData::saveToFile();
}

// Looks up the Canvas from the window's node, not from panel_, so the toast is placed outside the
// panel.
void UI_PassBundle::toast(const std::string& text) {
    zub::UI::BaseUI::ShowToast(engine::RectTransform::of(kWindowParts.at(node(), "Canvas")), text,
                               1, 1, 1, 1, "Sprite/img_toastbg", 20);
}
