/*
 * Runs a ladder of five shop rows in which taking one step opens the next. start() draws each step
 * by its state, and a tap goes to KeyBuy(), which starts a purchase or, for a price of 0, calls
 * buySuccess() directly, so paid and free steps are settled in one place. buySuccess() marks and
 * grants the step, moves the unlock count in PlayerData on and saves. While isPlayAnima_ is set
 * taps are ignored, and exiting_ stops purchases once the window is leaving.
 */
#include "shop/UI_summer2023.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"

static engine::Registrar<UI_summer2023> registerUI_summer2023("UI_summer2023", [](auto& t) {
    t.handler("KeyExit", &UI_summer2023::KeyExit);
});

namespace {

const PartList kParts("UI_summer2023", UI_summer2023::kTemplate, "",
                      {"Canvas", "Canvas/Panel/bg", "Canvas/Panel/bg/content",
                       "Canvas/Panel/bg/btn_exit"});
// The ladder's steps, one per row, each with four reward slots.
const std::vector<std::string_view> kStepPaths = {"title",
                                                  "reward/slot0",
                                                  "reward/slot1",
                                                  "reward/slot2",
                                                  "reward/slot3",
                                                  "reward/slot0/icon",
                                                  "reward/slot1/icon",
                                                  "reward/slot2/icon",
                                                  "reward/slot3/icon",
                                                  "reward/slot0/num",
                                                  "reward/slot1/num",
                                                  "reward/slot2/num",
                                                  "reward/slot3/num",
                                                  "btn_buy",
                                                  "btn_buy/txt"};
// Each step has its own list because the base path differs. The order matters: entry i belongs to
// mSummerShopIds[i] and to child i of the content node.
const PartList kSteps[] = {
    {"UI_summer2023 step 1", UI_summer2023::kTemplate, "Canvas/Panel/bg/content/step0", kStepPaths},
    {"UI_summer2023 step 2", UI_summer2023::kTemplate, "Canvas/Panel/bg/content/step1", kStepPaths},
    {"UI_summer2023 step 3", UI_summer2023::kTemplate, "Canvas/Panel/bg/content/step2", kStepPaths},
    {"UI_summer2023 step 4", UI_summer2023::kTemplate, "Canvas/Panel/bg/content/step3", kStepPaths},
    {"UI_summer2023 step 5", UI_summer2023::kTemplate, "Canvas/Panel/bg/content/step4",
     kStepPaths}};
// RefreshGiftContent() uses one index for both arrays, so a shop id added without a step list
// fails the build here instead of reading past the end.
static_assert(std::size(kSteps) == UI_summer2023::mSummerShopIds.size());
// This array and the two below share an index: entry j of each belongs to reward slot j.
const char* const kSlots[] = {"reward/slot0", "reward/slot1", "reward/slot2", "reward/slot3"};
const char* const kSlotIcons[] = {"reward/slot0/icon", "reward/slot1/icon", "reward/slot2/icon",
                                  "reward/slot3/icon"};
const char* const kSlotCounts[] = {"reward/slot0/num", "reward/slot1/num", "reward/slot2/num",
                                   "reward/slot3/num"};

constexpr float kSlideHeight = 600.f;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

UI_summer2023* UI_summer2023::ShowDialog() {
    auto* w = nodes::openWindow<UI_summer2023>(kTemplate, nullptr);
    if (w) w->setRenderMode(0);
    return w;
}

// Mode 1 draws through the camera; any other value, such as the 0 from ShowDialog(), lays the
// canvas over the screen. Nothing happens if the Canvas part is missing.
void UI_summer2023::setRenderMode(int mode) {
    if (auto* canvas = kParts.comp<engine::Canvas>(node(), "Canvas"))
        canvas->renderMode = mode == 1 ? engine::RenderMode::ScreenSpaceCamera
                                       : engine::RenderMode::ScreenSpaceOverlay;
}

// i is the step's place counted from 0. A bought step stays HasBought whatever the count;
// otherwise it is locked while the count is below i. With a count of 2, places 0 to 2 are open
// unless bought, and 3 and 4 are locked.
EShopState UI_summer2023::CheckCurShopState(int32_t shopId, int32_t i) {
    if (PlayerData::isBuyShopItem(shopId)) return EShopState::HasBought;
    if (PlayerData::mSummerGiftUnlockCount < i) return EShopState::Lock;
    return EShopState::Free;
}

// An id without a picture gives an empty path, which fillStep() reads as the sign to hide the
// icon.
std::string UI_summer2023::GetIconPath(int32_t rewardId) {
    switch (rewardId) {
        case 10:
            return "Sprite/Item/item_10";
        case 11:
            return "Sprite/UI/Shop/coin";
        case 12:
            return "Sprite/UI/Shop/chip";
        case 16:
            return "Sprite/UI/Shop/shop_icon_libao";
        default:
            return {};
    }
}

void UI_summer2023::start() {
    mRoot = kParts.at(node(), "Canvas/Panel/bg");
    // mRoot stays null on this way out, so KeyExit() does nothing later, and no listener is added.
    if (!mRoot) {
        engine::Log::error("UI_summer2023 without Canvas/Panel/bg");
        return;
    }
    mContent = kParts.at(node(), "Canvas/Panel/bg/content");
    kParts.onTap(node(), "Canvas/Panel/bg/btn_exit", [this] {
        if (isPlayAnima_) return;
        AudioManager::playAudio("se_click");
        KeyExit();
    });
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &UI_summer2023::buySuccess});
    offer_look::dimIn(mRoot->parent(), 0.3f);
    ShowPanelAnimation(true, nullptr);
    RefreshGiftContent();
}

void UI_summer2023::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &UI_summer2023::buySuccess});
}

// Opening takes the panel's present position as the target and starts 600 units above it, so a
// panel laid out at y 0 drops from 600 to 0. Closing puts it at the local origin and lifts it to
// 600. mRoot must not be null, and end may be empty.
void UI_summer2023::ShowPanelAnimation(bool isShow, std::function<void()> end) {
    isPlayAnima_ = true;
    engine::Vec3 to{0, 0, 0};
    if (isShow) {
        to = mRoot->localPosition();
        mRoot->setLocalPosition({to.x, to.y + kSlideHeight, to.z});
    } else {
        mRoot->setLocalPosition({0, 0, 0});
        to = {0, kSlideHeight, 0};
    }
    // end runs first and may destroy the window, as the one from KeyExit() does, so the flag is
    // cleared through the Ref and only if the window is still there.
    engine::Ref<UI_summer2023> self(this);
    engine::Tweens::moveLocal(mRoot, to, kSlideSeconds)
        .setEase(isShow ? engine::Ease::OutBack : engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self, end = std::move(end)] {
            if (end) end();
            if (self) self->isPlayAnima_ = false;
        });
}

void UI_summer2023::KeyExit() {
    if (exiting_ || !mRoot) return;
    // Never cleared here, so a second call cannot start another slide or run the callbacks twice.
    exiting_ = true;
    offer_look::dimOut(mRoot->parent(), kSlideSeconds);
    engine::Ref<UI_summer2023> self(this);
    ShowPanelAnimation(false, [self] {
        UI_summer2023* w = self.get();
        if (!w) return;
        // The list is moved out first, so a callback that adds to mCloseCallBack cannot upset the
        // loop. The callbacks run before destroy(), while the window still exists.
        auto callbacks = std::move(w->mCloseCallBack);
        w->mCloseCallBack.clear();
        for (auto& action : callbacks)
            if (action) action();
        w->node()->destroy();
    });
}

// Redraws the whole ladder from the stored state, so it can be called after any change. It stops
// at the shorter of the id list and the content's children.
void UI_summer2023::RefreshGiftContent() {
    if (!mContent) return;
    for (size_t i = 0; i < mSummerShopIds.size() && i < mContent->children().size(); ++i) {
        const shopItem* row = GameData::mShopList.find(mSummerShopIds[i]);
        engine::Node* step = mContent->children()[i];
        if (!row) {
            // A step whose row is not in the shop table is hidden, and the others keep their
            // places.
            step->setActive(false);
            continue;
        }
        fillStep(kSteps[i], step, *row, CheckCurShopState(row->id, static_cast<int32_t>(i)));
    }
}

void UI_summer2023::fillStep(const PartList& parts, engine::Node* step, const shopItem& row,
                             EShopState state) {
    // The number is the id's distance from the first one, so the ids must be consecutive: first id
    // + 2 reads "STEP 3".
    parts.setText(step, "title", "STEP " + std::to_string(row.id - mSummerShopIds[0] + 1));
    for (size_t j = 0; j < std::size(kSlots); ++j) {
        // A slot is shown only when it has both an id and a count.
        const bool used = j < row.rewardIds.size() && j < row.rewardNums.size();
        parts.setActive(step, kSlots[j], used);
        if (!used) continue;
        const std::string icon = GetIconPath(row.rewardIds[j]);
        parts.setSprite(step, kSlotIcons[j], icon);
        parts.setActive(step, kSlotIcons[j], !icon.empty());
        parts.setText(step, kSlotCounts[j], offer_look::times(row.rewardNums[j]));
    }
    engine::Node* button = parts.at(step, "btn_buy");
    if (!button) return;
    parts.setText(step, "btn_buy/txt", row.price != 0 ? dollarPrice(row.price) : "Free");
    auto* tap = button->getComponent<engine::Button>();
    auto* label = parts.comp<engine::Text>(step, "btn_buy/txt");
    // Locked and bought steps share the disabled look; a locked one keeps its price on the button,
    // while a bought one reads "Sold".
    switch (state) {
        case EShopState::Lock:
        case EShopState::HasBought:
            if (tap) {
                tap->interactable = false;
                // The step may have been Free at an earlier redraw, so the handler set then has to
                // go as well.
                tap->onClick.clear();
            }
            nodes::setSprite(button, "Sprite/UI/Mission/bar_03");
            if (label) label->outlineColor = engine::Color(0, 0, 0, 1);
            if (state == EShopState::HasBought) parts.setText(step, "btn_buy/txt", "Sold");
            break;
        case EShopState::Free: {
            if (tap) tap->interactable = true;
            nodes::setSprite(button, "Sprite/UI/Mission/bar_02");
            // The handler runs long after this call has returned, so it keeps its own copy of the
            // row and not the reference.
            const shopItem copy = row;
            parts.onTap(step, "btn_buy", [this, copy] {
                if (isPlayAnima_) return;
                AudioManager::playAudio("se_click");
                KeyBuy(copy);
            });
            break;
        }
        default:
            break;
    }
}

void UI_summer2023::KeyBuy(const shopItem& row) {
    // One purchase at a time, and none once the window is leaving.
    if (exiting_ || purchase_.pending()) return;
    // Only the step that is takeable now sells, however the button was reached.
    const auto at = std::find(mSummerShopIds.begin(), mSummerShopIds.end(), row.id);
    // The place in the list is the index that CheckCurShopState() expects; an id outside the
    // ladder has none, so it is turned away before the state is asked.
    if (at == mSummerShopIds.end() ||
        CheckCurShopState(row.id, static_cast<int32_t>(at - mSummerShopIds.begin())) !=
            EShopState::Free)
        return;
    if (row.price == 0) {
        // A free step has no purchase to wait for, so it gets a bundle with the same payidx field
        // that buySuccess() reads from a broadcast. It is passed straight to this window, not
        // broadcast.
        auto bundle = zub::DataBundle::getDefaultBundle();
        bundle->setValue("payidx", row.id);
        buySuccess(Global::BUY_SUCCESS_NEW, bundle.get());
        return;
    }
    purchase_.start(this, row.id);
}

void UI_summer2023::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int p = bundle ? bundle->getValue("payidx", -1) : -1;
    const auto at = std::find(mSummerShopIds.begin(), mSummerShopIds.end(), p);
    // Purchases of rows outside the ladder arrive here too and change nothing; neither does a null
    // bundle, which reads as -1.
    if (at == mSummerShopIds.end()) return;
    takeStep(p);
    // The count becomes the taken place plus one: taking place 1 sets it to 2, which opens place
    // 2. takeStep() has already redrawn the ladder with the old count, so the next step shows as
    // open at the redraw that follows the reward window.
    PlayerData::mSummerGiftUnlockCount = static_cast<int32_t>(at - mSummerShopIds.begin()) + 1;
    // Saved last, so the bought mark from takeStep() and the new count are written together.
    PlayerData::saveToFile();
}

void UI_summer2023::takeStep(int32_t shopId) {
    // Has to precede the redraw below, since CheckCurShopState() reads this mark to show the step
    // as sold.
    PlayerData::setBuyShopItem(shopId);
    const shopItem* row = GameData::mShopList.find(shopId);
    if (!row) return;
    RewardMap rewards;
    for (size_t j = 0; j < row->rewardIds.size() && j < row->rewardNums.size(); ++j)
        rewards.set(row->rewardIds[j], row->rewardNums[j]);
    // The player may close the ladder before the reward window calls back, so the callback checks
    // that it still exists.
    engine::Ref<UI_summer2023> self(this);
    UI_GeneralRewardWindow::showBeerDialog(
        rewards,
        [self] {
            if (self) self->RefreshGiftContent();
        },
        false, true);
    RefreshGiftContent();  // the step is sold at once, so it cannot be tapped again meanwhile
}
