/*
 * Opens a popup with one slot per reward, optionally adds the rewards to the player, and reports
 * back once the popup has closed. Control runs from showDialog, which copies the request into a
 * new window, to init, which fills slots, grants and animates, and then to keyClose, which shrinks
 * the panel, runs the callback and destroys the node. Granting happens at opening, so how or when
 * the player closes the window has no effect on what was received.
 */
#include "rewards/UI_GeneralRewardWnd2.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Culture.h"
#include "engine/template/Registry.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "rewards/ItemIndex.h"
#include "rewards/RewardSlots.h"

static engine::Registrar<UI_GeneralRewardWnd2> registerRewardWnd2("UI_GeneralRewardWnd2");

namespace {

const PartList kParts("UI_GeneralRewardWnd2", UI_GeneralRewardWnd2::kTemplate, "",
                      {"Canvas/Panel", "Canvas/Panel/bg", "Canvas/Panel/Btn_exit",
                       "Canvas/Panel/eff", "Canvas/Panel/bg/rewards/money",
                       "Canvas/Panel/bg/rewards/chip", "Canvas/Panel/bg/rewards/singleItem",
                       "Canvas/Panel/bg/rewards/item", "Canvas/Panel/bg/rewards/ticket",
                       "Canvas/Panel/bg/rewards/alert"});
// One list per reward slot; each is found from the window's node at the list's own place.
const PartList kMoneySlot("UI_GeneralRewardWnd2 money slot", UI_GeneralRewardWnd2::kTemplate,
                          "Canvas/Panel/bg/rewards/money", reward_slots::parts());
const PartList kChipSlot("UI_GeneralRewardWnd2 chip slot", UI_GeneralRewardWnd2::kTemplate,
                         "Canvas/Panel/bg/rewards/chip", reward_slots::parts());
const PartList kSingleItemSlot("UI_GeneralRewardWnd2 item slot", UI_GeneralRewardWnd2::kTemplate,
                               "Canvas/Panel/bg/rewards/singleItem", reward_slots::parts());
const PartList kItemSlot("UI_GeneralRewardWnd2 power-up slot", UI_GeneralRewardWnd2::kTemplate,
                         "Canvas/Panel/bg/rewards/item", reward_slots::parts());
const PartList kTicketSlot("UI_GeneralRewardWnd2 ticket slot", UI_GeneralRewardWnd2::kTemplate,
                           "Canvas/Panel/bg/rewards/ticket", reward_slots::parts());
const PartList kAlertSlot("UI_GeneralRewardWnd2 alert slot", UI_GeneralRewardWnd2::kTemplate,
                          "Canvas/Panel/bg/rewards/alert", reward_slots::parts());

}  // namespace

// Callers get the same outcome whether or not the window opens: without one, the rewards are still
// granted if addVal is set and the callback runs at once, before this returns null. The effect
// flag is ignored.
UI_GeneralRewardWnd2* UI_GeneralRewardWnd2::showDialog(const RewardMap& dic,
                                                       std::function<void()> ua,
                                                       bool /*isShowEffect*/, bool addVal) {
    AudioManager::playAudio("se_reward");
    auto* window = nodes::openWindow<UI_GeneralRewardWnd2>(kTemplate);
    if (!window) {
        if (addVal)
            for (const auto& [id, n] : dic) RewardGrant::grantPieces(id, n);
        if (ua) ua();
        return nullptr;
    }
    window->m_rewardDic = dic;
    window->closeCallBack = std::move(ua);
    window->addPlayerVal = addVal;
    window->init();
    return window;
}

// Finds the slot by the list's own path from the window's node, then hands it to
// reward_slots::show. The repeat flag is set just for the item slot, since several item ids can
// share one dictionary.
engine::Node* UI_GeneralRewardWnd2::showSlot(const PartList& kind, int32_t n, bool repeat) {
    return reward_slots::show(kParts.at(node(), kind.where()), kind, n, repeat);
}

void UI_GeneralRewardWnd2::init() {
    for (const auto& [id, n] : m_rewardDic) {
        // Stays null for slots whose picture is fixed, which makes the icon lookup after the
        // switch a step for item rewards alone.
        engine::Node* s = nullptr;
        switch (RewardGrant::kindOf(id)) {
            case rewardType_Gold:
                showSlot(kMoneySlot, n, false);
                break;
            case rewardType_Chip:
                showSlot(kChipSlot, n, false);
                break;
            case rewardType_GameItem:
            case rewardType_ActiveItem:
                s = showSlot(kSingleItemSlot, n, true);
                break;
            case rewardType_AllRandom:
                showSlot(kItemSlot, n, false);
                break;
            case rewardType_Ticked:
                showSlot(kTicketSlot, n, false);
                break;
            case rewardType_Tips:
                showSlot(kAlertSlot, n, false);
                break;
            default:
                // This continue belongs to the loop, not the switch, so it jumps over the grant
                // further down as well.
                continue;  // boxes by level and unknown kinds: neither shown nor granted
        }
        if (const reward* row = s ? GameData::mRewardTable.find(id) : nullptr)
            kSingleItemSlot.setSprite(s, reward_slots::kIcon, row->icon);
        // Grants entry by entry, right after its slot was shown and while the panel is still
        // opening.
        if (addPlayerVal) RewardGrant::grantPieces(id, n);
    }
    if (auto* dim = kParts.comp<engine::Image>(node(), "Canvas/Panel"))
        engine::Tweens::fade(dim, 0.7f, 0.3f);
    if (engine::Node* root = kParts.at(node(), "Canvas/Panel/bg"))
        engine::Tweens::scale(root, 1.0f, 0.5f).setEase(engine::Ease::OutBack);
    nodes::onTap(kParts.at(node(), "Canvas/Panel/Btn_exit"), "", [this] { keyClose(); });
    if (auto* anim = kParts.comp<engine::SkeletonAnimation>(node(), "Canvas/Panel/eff"))
        anim->restart();
}

// The flag is set before any tween starts, so a second press during the 0.5 second close cannot
// start another close or run the callback twice.
void UI_GeneralRewardWnd2::keyClose() {
    if (closing_) return;
    closing_ = true;
    AudioManager::playAudio("se_click");
    if (engine::Node* b = kParts.at(node(), "Canvas/Panel/Btn_exit"))
        engine::Tweens::scale(b, 0.0f, 0.3f).setEase(engine::Ease::InBack);
    if (auto* dim = kParts.comp<engine::Image>(node(), "Canvas/Panel"))
        engine::Tweens::fade(dim, 0, 0.3f);
    // The tween may outlive the window, so the closure holds a Ref and checks it first. The
    // callback runs before the node is destroyed, from a local copy that stays valid even if
    // closeCallBack is replaced during the call.
    engine::Ref<UI_GeneralRewardWnd2> self(this);
    auto finish = [self] {
        if (!self) return;
        std::function<void()> callback = self->closeCallBack;
        if (callback) callback();
        self->node()->destroy();
    };
    // The close ends with the panel's 0.5 second tween, the longest of the three. Without a panel
    // there is no tween to wait for, so finish runs directly and the caller still gets its
    // callback.
    if (engine::Node* root = kParts.at(node(), "Canvas/Panel/bg"))
        engine::Tweens::scale(root, 0.0f, 0.5f).setEase(engine::Ease::InBack).onComplete(finish);
    else
        finish();
}
