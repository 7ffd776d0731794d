// The lobby shop's free gifts, its power-up panel, its info panel, its message box and its
// tutorial steps.

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Random.h"
#include "engine/template/Templates.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "lobby/MianCamera.h"
#include "player/AdsScript.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/ShopGifts.h"
#include "shop/ui_shopAllItem.h"

namespace {

// The strip's cell holds the free video's half and the daily gift's half; each cell is a copy of
// it.
const PartList kFreeCellParts("ui_shopAllItem free gifts", ui_shopAllItem::kTemplate,
                              "bg/ScrollView/Content/shopViewCell",
                              {"Gold/shopViewCellSMFree", "Gold/shopViewCellSMDaily"});
const PartList kVideoParts("ui_shopAllItem free video", ui_shopAllItem::kTemplate,
                           "bg/ScrollView/Content/shopViewCell/Gold/shopViewCellSMFree",
                           {"Text", "Button"});
const PartList kDailyParts("ui_shopAllItem daily gift", ui_shopAllItem::kTemplate,
                           "bg/ScrollView/Content/shopViewCell/Gold/shopViewCellSMDaily",
                           {"numsText", "textbg", "img_randomIcon", "icon", "buy", "img_get",
                            "buy/Text", "buy/img_red"});
// The power-up panel and its lines, copies of the line template.
const PartList kPowerUpParts("ui_shopAllItem power-ups", ui_shopAllItem::kTemplate,
                             "bg/ScrollView/Content/shopViewItemPanel", ShopPowerUps::panelPaths());
// The root path is empty because a line is a whole template of its own, not a piece of the shop's.
const PartList kPowerUpLineParts("ui_shopAllItem power-up line", ui_shopAllItem::kLineTemplate, "",
                                 ShopPowerUps::linePaths());
// The info panel's entries are named by their reward's id.
const PartList kInfoPages[] = {{"ui_shopAllItem info page 1",
                                ui_shopAllItem::kTemplate,
                                "InfoPanel/bg/ScrollView/Viewport/Content/page01/bg",
                                {"4/Text", "5/Text", "8/Text", "9/Text", "3/Text"}},
                               {"ui_shopAllItem info page 2",
                                ui_shopAllItem::kTemplate,
                                "InfoPanel/bg/ScrollView/Viewport/Content/page02/bg",
                                {"0/Text", "2/Text", "1/Text", "10/Text", "16/Text"}}};

// Gives null for an id without a row, so callers test the result before they read it.
const reward* rewardRow(int id) {
    return GameData::mRewardTable.find(id);
}

}  // namespace

// --- free coins for a video ---

void ui_shopAllItem::updateFreeVideo() {
    // The strip may not be built yet or may lack this half; then there is nothing to update.
    engine::Node* half = kFreeCellParts.at(mFreeTopObj, "Gold/shopViewCellSMFree");
    if (!half) return;
    // A value of zero or more is the wait in seconds, a negative one means no wait. A lock of 12
    // shows "12s" with the button off, and 0 still shows "0s" and stays off. At -1 the label turns
    // to the day's count over kVideosADay, where a count below zero is shown as 0.
    const int lock = shop_gifts::videoLock();
    kVideoParts.setText(half, "Text",
                        lock >= 0 ? std::to_string(lock) + "s"
                                  : std::to_string(std::max(PlayerData::mShopVideoCount, 0)) + "/" +
                                        std::to_string(shop_shelves::kVideosADay));
    kVideoParts.setInteractable(half, "Button", lock < 0);
    kVideoParts.setSprite(half, "Button",
                          lock < 0 ? "Sprite/UI/Shop/btn_free" : "Sprite/UI/Shop/btn_off");
}

// Asks for the video through video_ and reports each stage as its own event: the tap at once, the
// showing only if the request was accepted, and the end from adsCallBack.
void ui_shopAllItem::keyAds() {
    AudioManager::playAudio("se_click");
    NativeMethd::onEvent("video_shop_tap", "param,1");
    engine::Ref<ui_shopAllItem> self(this);
    // The answer can come after the shop has closed, so the callback holds a Ref and tests it
    // instead of using a bare this.
    const bool asked = video_.request(node(), [self](bool ok) {
        if (self) self->adsCallBack(ok, AdsScript::kNetwork);
    });
    if (asked) NativeMethd::onEvent("video_shop_see", "param,1");
}

// The video's coins are granted and counted by the time this runs.
void ui_shopAllItem::adsCallBack(bool success, const std::string& /*paltom*/) {
    if (success) NativeMethd::onEvent("video_shop_after", "param,1");
}

// --- the daily free gift ---

void ui_shopAllItem::RefreshDailyFreeGift(engine::Node* topObj) {
    // Draws the daily half in one of three states. Not taken: the random icon and the buy button.
    // Taken with its row found: the gift's amount and icon with the taken mark. Taken but the
    // stored id has no row: the random icon again, with the taken mark.
    engine::Node* half = kFreeCellParts.at(topObj, "Gold/shopViewCellSMDaily");
    if (!half) return;
    half->setActive(true);
    // Stays null until the gift is taken, since mTodayGiftId is only meaningful together with the
    // taken flag. The tests on gift below rely on this.
    const DailyFreeGift* gift = nullptr;
    if (PlayerData::mIsShopDailyFreeGiftGet)
        if (auto* found = GameData::mDailyFreeGiftData.find(PlayerData::mTodayGiftId))
            gift = found->get();
    const bool taken = PlayerData::mIsShopDailyFreeGiftGet;
    const PartList& parts = kDailyParts;
    parts.setActive(half, "numsText", taken && gift);
    parts.setActive(half, "textbg", taken && gift);
    parts.setActive(half, "img_randomIcon", !taken || !gift);
    parts.setActive(half, "icon", taken && gift);
    parts.setActive(half, "buy", !taken);
    parts.setActive(half, "img_get", taken);
    if (gift) {
        parts.setText(half, "numsText", engine::culture::formatInt(gift->mRewardNum));
        parts.setSprite(half, "icon", gift->mIcon);
    }
    if (taken) {
        // An earlier refresh may have put the claim handler on this button, so it is removed as
        // well as hidden.
        if (auto* b = parts.comp<engine::Button>(half, "buy")) b->onClick.clear();
        return;
    }
    parts.setText(half, "buy/Text", "Free");
    parts.setActive(half, "buy/img_red", true);
    parts.onTap(half, "buy", [this] { KeyGetDailyFreeGift(); });
}

// Draws one gift by weight, marks it taken, hands it to the reward window, saves, and then
// redraws. Leaves without a sound or a change if the gift is already taken or nothing can be
// drawn.
void ui_shopAllItem::KeyGetDailyFreeGift() {
    if (PlayerData::mIsShopDailyFreeGiftGet) return;
    // The weights' sum is the upper bound of the roll. An empty table sums to nothing, and the
    // roll would then have no range to draw from.
    const int total = shop_shelves::dailyGiftWeight(GameData::mDailyFreeGiftData);
    if (total <= 0) return;
    const DailyFreeGift* gift =
        shop_shelves::drawDailyGift(GameData::mDailyFreeGiftData, engine::Random::range(0, total));
    if (!gift) return;
    AudioManager::playAudio("se_click");
    // Taken before the reward window grants it: a second tap finds it taken.
    PlayerData::mIsShopDailyFreeGiftGet = true;
    // RefreshDailyFreeGift finds the drawn row again through this id, so it must be set before the
    // redraw below.
    PlayerData::mTodayGiftId = gift->mId;
    RewardMap rewards;
    rewards[gift->mRewardType] = gift->mRewardNum;
    UI_GeneralRewardWindow::showBeerDialog(rewards, nullptr, false, true);
    // Saved once both the flag and the id are set, so a restart shows the same gift as taken.
    PlayerData::saveToFile();
    RefreshDailyFreeGift(mDailyTopObj);
    flushTitle();
    zub::BroadcastCenter::BoradCast(Global::FLUSH_RESOURCES, nullptr);
}

// --- the power-up panel ---

void ui_shopAllItem::initItemPanel() {
    if (itemPanel)
        powerUps_.fill(itemPanel, kPowerUpParts, itemInfoPath, kPowerUpLineParts,
                       "Sprite/Item/item_", "_s");
}

// Starts the effect for the ids in the bundle's "itemids", an empty string if the key is absent,
// and leaves the panel's numbers alone until flushItemPanelDelay runs 0.6 seconds later.
void ui_shopAllItem::itemPanelEffect(const std::string& /*key*/, zub::DataBundle* bundle) {
    if (!bundle || !itemPanel) return;
    powerUps_.effect(bundle->getValue("itemids", std::string()), false, this);
    engine::Ref<ui_shopAllItem> self(this);
    // The shop may be closed within the delay, hence the Ref tested in the callback.
    delayCall(0.6, [self] {
        if (self) self->flushItemPanelDelay();
    });
}

void ui_shopAllItem::flushItemPanelDelay() {
    powerUps_.refresh();
    flushTitle();
}

// --- the info panel ---

void ui_shopAllItem::initInfoPanel() {
    // Same order as kInfoPages: the index p picks both the page's node and the part list that
    // writes to it.
    const char* pages[] = {"InfoPanel/bg/ScrollView/Viewport/Content/page01/bg",
                           "InfoPanel/bg/ScrollView/Viewport/Content/page02/bg"};
    for (int p = 0; p < 2; ++p) {
        engine::Node* bg = part(pages[p]);
        if (!bg) continue;
        for (int i = 0; i < bg->childCount(); ++i) {
            // The child's name serves as the reward id and as the path to its text: the child "16"
            // gets the description of row 16 in "16/Text". A name that is no number makes
            // std::stoi throw, and the catch below skips just that child.
            const std::string& id = bg->child(i)->name();
            try {
                if (const reward* r = rewardRow(std::stoi(id)))
                    kInfoPages[p].setText(bg, id + "/Text", r->des);
            } catch (const std::exception&) {
            }
        }
    }
}

void ui_shopAllItem::keyOpenInfo() {
    engine::Node* panel = part("InfoPanel");
    if (!panel) return;
    AudioManager::playAudio("se_click");
    panel->setActive(true);
    if (auto* dim = panel->getComponent<engine::Image>()) {
        // The dim starts clear on every opening, as the last one left it at 0.75. Without the
        // reset a second opening would have nothing to fade.
        dim->color.a = 0;
        engine::Tweens::fade(dim, 0.75f, 0.5f).setOwner(this);
    }
    if (engine::Node* bg = part("InfoPanel/bg")) {
        // The window starts 600 units low and rises to 0; OutBack carries it a little past its
        // place before it settles.
        bg->setLocalPosition({0, -600, 0});
        engine::Tweens::moveLocalY(bg, 0, 0.5f).setEase(engine::Ease::OutBack).setOwner(this);
    }
}

// Only hides the panel. The dim and the window keep their last values, which keyOpenInfo resets.
void ui_shopAllItem::keyCloseInfo() {
    AudioManager::playAudio("se_click");
    if (engine::Node* panel = part("InfoPanel")) panel->setActive(false);
}

void ui_shopAllItem::message(const std::string& text, bool growFirst) {
    shop_gifts::showMessage(node(), text, growFirst);
}

// --- the tutorial ---

void ui_shopAllItem::teachMoveContent() {
    // The mask is up for the 1.5 seconds before the strip moves, and goes off as the move starts,
    // not when it ends.
    if (engine::Node* mask = part("mask")) mask->setActive(true);
    engine::Ref<ui_shopAllItem> self(this);
    delayCall(1.5, [self] {
        if (!self) return;
        self->moveStrip(self->pageX(3), 0.8f);
        if (engine::Node* mask = self->part("mask")) mask->setActive(false);
    });
}

// After the first tutorial the shop's close hands on to the lobby's task step: no exit offer, the
// light panel goes and the shop goes a second later.
void ui_shopAllItem::showCloseShopTeach() {
    // The light panel is looked up by its scene path and may not be there; the shop closes either
    // way.
    if (engine::Node* light = engine::Node::findInScene("Canvas/UI_lightPanle(Clone)"))
        light->destroy();
    node()->destroy(1.0f);
}
