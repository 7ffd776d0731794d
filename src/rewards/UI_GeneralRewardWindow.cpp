/*
 * Shows a reward in a popup opened through one of four static methods. Each creates the window,
 * records its kind and data, and runs the matching setup, which fills the slots and leads to
 * openPanel, where the panel pops in and the close button is bound. The kind decides who pays:
 * Beer grants its map when asked to, Spin pays its list itself, and Single and Pass only display.
 * Closing goes from keyClose through the shrink to afterClose, which picks the coin and chip
 * effects by kind and destroys the node.
 */
#include "rewards/UI_GeneralRewardWindow.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Hooks.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Culture.h"
#include "engine/base/Log.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MianCamera.h"
#include "player/PlayerData.h"
#include "rewards/ItemIndex.h"
#include "rewards/RewardSlots.h"

static engine::Registrar<UI_GeneralRewardWindow> registerRewardWindow("UI_GeneralRewardWindow");

namespace {

constexpr float kDimAlpha = 0.7f;
// The slots' paths below are from the panel.
constexpr std::string_view kPanel = "Canvas/Panel/bg";

const PartList kParts("UI_GeneralRewardWindow", UI_GeneralRewardWindow::kTemplate, "",
                      {"Canvas", "Canvas/Panel", "Canvas/Panel/bg", "Canvas/Panel/Button",
                       "Canvas/Panel/title_anim", "Canvas/Panel/bg/rewards",
                       "Canvas/Panel/bg/rewards/money", "Canvas/Panel/bg/rewards/chip",
                       "Canvas/Panel/bg/rewards/singleItem", "Canvas/Panel/bg/rewards/levelItem",
                       "Canvas/Panel/bg/rewards/item", "Canvas/Panel/bg/rewards/ticket",
                       "Canvas/Panel/bg/rewards/alert", "Canvas/Panel/bg/rewardsMix",
                       "Canvas/Panel/bg/rewardsMix/alert/Text",
                       "Canvas/Panel/bg/rewardsMix/chip/Text",
                       "Canvas/Panel/bg/rewardsMix/money/Text"});

// One list per reward slot; each is found from the window's node at the list's own place.
const PartList kMoneySlot("UI_GeneralRewardWindow money slot", UI_GeneralRewardWindow::kTemplate,
                          "Canvas/Panel/bg/rewards/money", reward_slots::parts());
const PartList kChipSlot("UI_GeneralRewardWindow chip slot", UI_GeneralRewardWindow::kTemplate,
                         "Canvas/Panel/bg/rewards/chip", reward_slots::parts());
const PartList kSingleItemSlot("UI_GeneralRewardWindow item slot",
                               UI_GeneralRewardWindow::kTemplate,
                               "Canvas/Panel/bg/rewards/singleItem", reward_slots::parts());
const PartList kLevelItemSlot("UI_GeneralRewardWindow level box slot",
                              UI_GeneralRewardWindow::kTemplate,
                              "Canvas/Panel/bg/rewards/levelItem", reward_slots::parts());
const PartList kItemSlot("UI_GeneralRewardWindow power-up slot", UI_GeneralRewardWindow::kTemplate,
                         "Canvas/Panel/bg/rewards/item", reward_slots::parts());
const PartList kTicketSlot("UI_GeneralRewardWindow ticket slot", UI_GeneralRewardWindow::kTemplate,
                           "Canvas/Panel/bg/rewards/ticket", reward_slots::parts());
const PartList kAlertSlot("UI_GeneralRewardWindow alert slot", UI_GeneralRewardWindow::kTemplate,
                          "Canvas/Panel/bg/rewards/alert", reward_slots::parts());

// The dark backdrop is the image on Canvas/Panel itself. Its fade is separate from the pop, which
// scales only the bg node below it.
engine::Image* dimmerOf(engine::Node* window) {
    return kParts.comp<engine::Image>(window, "Canvas/Panel");
}

}  // namespace

// The sound comes first, so it is heard even if no window opens. The result may be null, and each
// of the four callers tests it.
UI_GeneralRewardWindow* UI_GeneralRewardWindow::create() {
    AudioManager::playAudio("se_reward");
    return nodes::openWindow<UI_GeneralRewardWindow>(kTemplate);
}

// Pass addVal as false when the reward has been paid already, as the claims of the tasks window
// do; otherwise the player receives it twice.
UI_GeneralRewardWindow* UI_GeneralRewardWindow::showBeerDialog(const RewardMap& dic,
                                                               std::function<void()> ua,
                                                               bool isShowEffect, bool addVal) {
    UI_GeneralRewardWindow* window = create();
    if (!window) {
        // Without its window the reward is still the player's, and the caller goes on.
        if (addVal)
            for (const auto& [id, n] : dic) RewardGrant::grant(id, n);
        if (ua) ua();
        return nullptr;
    }
    // The fields have to be set before initBeerHoliday, which reads the map and addPlayerVal.
    // Grants are made there as the window opens, so they do not wait for the player to close it.
    window->kind_ = Kind::Beer;
    window->m_rewardDic = dic;
    window->closeCallBack = std::move(ua);
    window->isSHowEffect = isShowEffect;
    window->addPlayerVal = addVal;
    window->initBeerHoliday();
    return window;
}

// The type is a reward id. This path grants nothing, with or without a window, so paying is up to
// the caller.
UI_GeneralRewardWindow* UI_GeneralRewardWindow::ZF_showDialog(int32_t type, int32_t num) {
    UI_GeneralRewardWindow* window = create();
    if (!window) return nullptr;
    window->kind_ = Kind::Single;
    window->mRewardType = type;
    window->mRewardNum = num;
    window->ZF_init();
    return window;
}

// The type is a PassBundleType number here, not a reward id as in ZF_showDialog, so the two
// methods cannot stand in for each other. Nothing is granted on this path either.
UI_GeneralRewardWindow* UI_GeneralRewardWindow::showDialog(int32_t type, int32_t num) {
    UI_GeneralRewardWindow* window = create();
    if (!window) return nullptr;
    window->kind_ = Kind::Pass;
    window->mRewardType = type;
    window->mRewardNum = num;
    window->init();
    return window;
}

// The list is read by position: tips, chips, coins. {1, 200, 5000} stands for 1 tip, 200 chips and
// 5000 coins. It is paid in initSpinGift, or right here when no window opens, so the caller must
// not pay it as well.
UI_GeneralRewardWindow* UI_GeneralRewardWindow::showSpinDialog(
    const std::vector<int32_t>& rewardList) {
    UI_GeneralRewardWindow* window = create();
    if (!window) {
        // Indexing past a vector's end is undefined, so the size is tested before the three
        // positions are read.
        if (rewardList.size() >= 3) {
            PlayerData::addTipTimes(rewardList[0], true);
            PlayerData::addChip(rewardList[1], true);
            PlayerData::addMoney(rewardList[2], true);
        }
        return nullptr;
    }
    window->kind_ = Kind::Spin;
    window->mRewardList = rewardList;
    window->initSpinGift();
    return window;
}

// The sorting order is overridden only for a canvas that has a camera.
void UI_GeneralRewardWindow::start() {
    engine::Canvas* canvas = kParts.comp<engine::Canvas>(node(), "Canvas");
    if (canvas && canvas->hasCamera()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 3;
    }
}

engine::Node* UI_GeneralRewardWindow::panelRoot() const {
    return kParts.at(node(), kPanel);
}

// Takes a path below the panel: "rewards" is looked up as "Canvas/Panel/bg/rewards".
engine::Node* UI_GeneralRewardWindow::slot(std::string_view path) const {
    return kParts.at(node(), std::string(kPanel) + "/" + std::string(path));
}

engine::Node* UI_GeneralRewardWindow::showSlot(const PartList& kind, int32_t n) {
    return reward_slots::show(kParts.at(node(), kind.where()), kind, n, false);
}

// Differs from showSlot only in the last argument. layOutEntry uses it for the kinds whose picture
// depends on the id, where one map can hold several entries that each need a slot.
engine::Node* UI_GeneralRewardWindow::repeatSlot(const PartList& kind, int32_t n) {
    return reward_slots::show(kParts.at(node(), kind.where()), kind, n, true);
}

// Puts the reward table's picture on a slot. With no image or no table row the slot keeps the
// picture it has. When native is set the image takes the sprite's own size, and scale is applied
// on top: at 0.7 a sprite 100 wide is drawn 70 wide. A scale of 1 leaves the node's present scale
// untouched.
void UI_GeneralRewardWindow::setIcon(const PartList& kind, engine::Node* slotNode, int32_t id,
                                     float scale, bool native) {
    engine::Node* iconNode = kind.at(slotNode, reward_slots::kIcon);
    auto* icon = iconNode ? iconNode->getComponent<engine::Image>() : nullptr;
    const reward* row = GameData::mRewardTable.find(id);
    if (!icon || !row) return;
    icon->setSprite(row->icon);
    if (native) icon->setNativeSize();
    if (scale != 1) iconNode->setLocalScale({scale, scale, scale});
}

// Adjusts an event item's icon after layOutEntry has set its picture. The first two groups get a
// fixed size and keep that picture; the other cases set it again at native size, with the Merry
// items reduced to 0.8.
void UI_GeneralRewardWindow::sizeEventIcon(const PartList& kind, engine::Node* slotNode,
                                           int32_t id) {
    engine::Node* iconNode = kind.at(slotNode, reward_slots::kIcon);
    if (!iconNode) return;
    auto* rect = engine::RectTransform::of(iconNode);
    switch (id) {
        case Thank_Acorn:
        case Thank_Leaves:
            if (rect) rect->sizeDelta = {53, 61};
            break;
        case Black_Friday:
        case Independence_Item:
            if (rect) rect->sizeDelta = {55, 70};
            break;
        case Merry_Item1:
        case Merry_Item2:
            setIcon(kind, slotNode, id, 0.8f, true);
            break;
        default:
            setIcon(kind, slotNode, id, 1, true);
            break;
    }
}

// Shows one reward of the map in the slot for its kind, then grants it if the window was asked to
// pay.
void UI_GeneralRewardWindow::layOutEntry(int32_t id, int32_t n) {
    const int32_t kind = RewardGrant::kindOf(id);
    switch (kind) {
        case rewardType_Gold:
            showSlot(kMoneySlot, n);
            break;
        case rewardType_Chip:
            showSlot(kChipSlot, n);
            break;
        case rewardType_GameItem:
            setIcon(kSingleItemSlot, repeatSlot(kSingleItemSlot, n), id, 1, false);
            break;
        case rewardType_LevelRandom:
            setIcon(kLevelItemSlot, repeatSlot(kLevelItemSlot, n), id, 0.7f, true);
            break;
        case rewardType_AllRandom:
            showSlot(kItemSlot, n);
            break;
        case rewardType_Ticked:
            showSlot(kTicketSlot, n);
            break;
        case rewardType_Tips:
            showSlot(kAlertSlot, n);
            break;
        case rewardType_ActiveItem: {
            // The picture has to be set before sizeEventIcon, since its fixed-size cases change
            // only the rectangle.
            engine::Node* s = repeatSlot(kSingleItemSlot, n);
            setIcon(kSingleItemSlot, s, id, 1, false);
            sizeEventIcon(kSingleItemSlot, s, id);
            break;
        }
        default:
            // Returning here skips the grant below, so an id of unknown kind is logged but neither
            // shown nor paid by this window.
            engine::Log::warning("reward " + std::to_string(id) + " has no known kind");
            return;
    }
    if (addPlayerVal) RewardGrant::grant(id, n);
}

void UI_GeneralRewardWindow::initBeerHoliday() {
    for (const auto& [id, n] : m_rewardDic) layOutEntry(id, n);
    openPanel(0.3f);
}

// Picks the slot by reward id. An id outside the branches fills no slot, but the panel still opens
// and can be closed.
void UI_GeneralRewardWindow::ZF_init() {
    const int32_t id = mRewardType;
    // Both tests are ranges over the reward ids, so they depend on the order of the enum: an id
    // inserted between the ends is treated as a power-up too.
    if ((id >= FocusX1 && id <= FocueX3) || (id >= DoubleExp && id <= Daub)) {
        setIcon(kItemSlot, showSlot(kItemSlot, mRewardNum), id, 0.7f, true);
    } else if (id == Money) {
        showSlot(kMoneySlot, mRewardNum);
    } else if (id == Chip) {
        showSlot(kChipSlot, mRewardNum);
    } else if (id == Ticket) {
        // A ticket uses the power-up slot with its own picture at full scale here, whereas
        // layOutEntry and init show it in kTicketSlot.
        setIcon(kItemSlot, showSlot(kItemSlot, mRewardNum), id, 1, true);
    }
    openPanel(0.3f);
}

void UI_GeneralRewardWindow::init() {
    // Indexed by PassBundleType, so the order has to match that enum: type 3 shows the chip slot
    // and type 4 the money slot. A new value before Max needs an entry here, or the bounds test
    // below would let the index run past the array.
    static const PartList* const kSlots[] = {&kTicketSlot, &kAlertSlot, &kItemSlot, &kChipSlot,
                                             &kMoneySlot};
    if (mRewardType >= 0 && mRewardType < static_cast<int32_t>(PassBundleType::Max))
        showSlot(*kSlots[mRewardType], mRewardNum);
    openPanel(0.3f);
}

// The path leads to the text node itself, hence the empty part name. The number is formatted by
// the engine's culture rules rather than with to_string.
void UI_GeneralRewardWindow::setAmount(std::string_view path, int32_t value) const {
    if (auto* text = kParts.comp<engine::Text>(slot(path), ""))
        text->setText(engine::culture::formatInt(value));
}

void UI_GeneralRewardWindow::initSpinGift() {
    // The spin prize has fixed places for its three amounts in rewardsMix, so the list of single
    // slots is hidden.
    if (engine::Node* mix = slot("rewardsMix")) mix->setActive(true);
    if (engine::Node* list = slot("rewards")) list->setActive(false);
    // A short list counts its missing amounts as 0: {2, 50} shows and pays 2 tips, 50 chips and no
    // coins.
    const int32_t alert = mRewardList.size() > 0 ? mRewardList[0] : 0;
    const int32_t chips = mRewardList.size() > 1 ? mRewardList[1] : 0;
    const int32_t coins = mRewardList.size() > 2 ? mRewardList[2] : 0;
    setAmount("rewardsMix/alert/Text", alert);
    setAmount("rewardsMix/chip/Text", chips);
    setAmount("rewardsMix/money/Text", coins);
    // Paid before the animation starts, so the prize does not depend on the fade finishing or on
    // the player closing the window.
    PlayerData::addTipTimes(alert, true);
    PlayerData::addChip(chips, true);
    PlayerData::addMoney(coins, true);

    // The panel waits for the backdrop's one second fade, and the close button is not bound until
    // then. The window could be gone by that time, so the callback holds a checked reference
    // instead of this. The -1 keeps openPanel from fading the backdrop a second time.
    engine::Ref<UI_GeneralRewardWindow> self(this);
    if (engine::Image* dim = dimmerOf(node())) {
        engine::Tweens::fade(dim, kDimAlpha, 1.0f).onComplete([self] {
            if (self) self->openPanel(-1);
        });
    } else {
        openPanel(-1);
    }
}

// Pops the panel in; a negative dimSeconds leaves the dimmer as it is.
void UI_GeneralRewardWindow::openPanel(float dimSeconds) {
    if (dimSeconds >= 0)
        if (engine::Image* dim = dimmerOf(node())) engine::Tweens::fade(dim, kDimAlpha, dimSeconds);
    if (engine::Node* root = panelRoot())
        engine::Tweens::scale(root, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    if (auto* anim = kParts.comp<engine::SkeletonAnimation>(node(), "Canvas/Panel/title_anim"))
        anim->restart();
    // Bound last and on each path that opens the panel; without it the window would have no way to
    // close.
    bindClose();
}

void UI_GeneralRewardWindow::bindClose() {
    nodes::onTap(kParts.at(node(), "Canvas/Panel/Button"), "", [this] { keyClose(); });
}

// closing_ stops a second tap from starting another shrink, which would run afterClose and its
// effects twice.
void UI_GeneralRewardWindow::keyClose() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    // A Spin window leaves its backdrop dark during the shrink; it disappears with the node in
    // afterClose.
    if (kind_ != Kind::Spin)
        if (engine::Image* dim = dimmerOf(node())) engine::Tweens::fade(dim, 0, 0.3f);
    engine::Node* root = panelRoot();
    // With no panel there is nothing to shrink, so the closing steps run at once instead of
    // waiting for a tween.
    if (!root) return afterClose();
    engine::Ref<UI_GeneralRewardWindow> self(this);
    engine::Tweens::scale(root, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete([self] {
        if (self) self->afterClose();
    });
}

void UI_GeneralRewardWindow::afterClose() {
    switch (kind_) {
        case Kind::Beer:
            if (isSHowEffect) {
                MianCamera::boomCoinsEffect();
                MianCamera::boomChipsEffect();
                node()->destroy();
                return;
            }
            break;
        case Kind::Single:
            // For a Single window mRewardType is a reward id, so it is compared with Money and
            // Chip; other rewards close without an effect.
            if (mRewardType == Money) MianCamera::boomCoinsEffect();
            if (mRewardType == Chip) MianCamera::boomChipsEffect();
            break;
        case Kind::Pass:
            // The same field holds a PassBundleType number for a Pass window, so the comparison
            // has to use that enum.
            if (mRewardType == static_cast<int32_t>(PassBundleType::Chip))
                MianCamera::boomChipsEffect();
            if (mRewardType == static_cast<int32_t>(PassBundleType::Money))
                MianCamera::boomCoinsEffect();
            break;
        case Kind::Spin:
            MianCamera::boomChipsEffect();
            MianCamera::boomCoinsEffect();
            break;
    }
    // The window goes at the end of the frame, so the callback may open the next one now.
    std::function<void()> callback = kind_ == Kind::Beer ? closeCallBack : nullptr;
    // The callback is held in a local copy, so calling it after the destroy does not touch the
    // window's members.
    node()->destroy();
    if (callback) callback();
}
