/*
 * Works out today's bonus from the offers the player holds, shows it slot by slot and pays it on
 * the claim tap. start() finds the panel, fixes the type and calls init(), which turns the type
 * into rewards_; keyClaim() later grants that same map. The claim also sets the day's flag in
 * PlayerData and, when the month fund takes part, moves its day count on.
 */
#include "shop/UI_MonthBonus.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "engine/template/Registry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "player/NativeMethd.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"

static engine::Registrar<UI_MonthBonus> registerUI_MonthBonus("UI_MonthBonus", [](auto& t) {
    t.handler("keyClaim", &UI_MonthBonus::keyClaim);
});

namespace {

// From the window's top node.
const PartList kWindowParts("UI_MonthBonus window", UI_MonthBonus::kTemplate, "", {"Panel/bg"});
// From the panel.
const PartList kParts("UI_MonthBonus", UI_MonthBonus::kTemplate, "Panel/bg",
                      {"txt_Day", "vip", "monthfund", "mix", "rewards", "btn_Claim",
                       "rewards/slot0/icon", "rewards/slot0/num", "rewards/slot1/icon",
                       "rewards/slot1/num", "rewards/slot2/icon", "rewards/slot2/num",
                       "rewards/slot3/icon", "rewards/slot3/num", "rewards/slot4/icon",
                       "rewards/slot4/num", "rewards/slot5/icon", "rewards/slot5/num"});

constexpr int32_t kNewVip = 33;
constexpr int32_t kMonthFund = 45;
// The VIP card's daily bonus: coins, random power-ups and wheel tickets.
constexpr int32_t kVipCoins = 1000, kVipPowerUps = 3, kVipTickets = 3;

// Sums instead of overwriting, so an id found in both bonuses is paid in full: a fund bonus of 500
// of id 11 on top of the VIP card's 1000 gives 1500.
void add(RewardMap& map, int32_t id, int32_t n) {
    map.set(id, map.get(id, 0) + n);
}

}  // namespace

UI_MonthBonus* UI_MonthBonus::showDialog(engine::Node* parent) {
    return nodes::openWindow<UI_MonthBonus>(kTemplate, parent);
}

// BONUS_MONTH is also the answer when neither offer is held, so the result tells which bonus to
// show, not that one is due.
MonthBonus UI_MonthBonus::typeOfToday() {
    const bool vip = PlayerData::isBuyShopItem(kNewVip);
    if (vip && PlayerData::isBuyShopItem(kMonthFund)) return BONUS_MIX;
    return vip ? BONUS_VIP : BONUS_MONTH;
}

RewardMap UI_MonthBonus::bonusOf(MonthBonus type) {
    RewardMap out;
    if (type == BONUS_VIP || type == BONUS_MIX) {
        add(out, 11, kVipCoins);
        add(out, 16, kVipPowerUps);
        add(out, 17, kVipTickets);
    }
    // A missing fund row, or one without a daily bonus, adds nothing; for BONUS_MONTH the map is
    // then empty.
    if (type == BONUS_MONTH || type == BONUS_MIX)
        if (const shopItem* fund = GameData::mShopList.find(kMonthFund); fund && fund->m_dailyBonus)
            for (const RewardStruct& r : *fund->m_dailyBonus) add(out, r.m_id, r.m_num);
    return out;
}

void UI_MonthBonus::start() {
    m_root = kWindowParts.at(node(), "Panel/bg");
    if (!m_root) {
        engine::Log::error("UI_MonthBonus without Panel/bg");
        // m_root stays null here, and keyClaim() tests it, so a window without its panel cannot
        // claim.
        return;
    }
    offer_look::dimIn(m_root->parent(), 0.3f);
    offer_look::dropIn(m_root, this);
    m_curType = typeOfToday();
    init();
}

void UI_MonthBonus::init() {
    // The stored count is that of the claims already made, so a count of 0 reads "Day 1".
    kParts.setText(m_root, "txt_Day", "Day " + std::to_string(PlayerData::m_monthDailyCount + 1));
    rewards_ = bonusOf(m_curType);
    kParts.setActive(m_root, "vip", m_curType == BONUS_VIP);
    kParts.setActive(m_root, "monthfund", m_curType == BONUS_MONTH);
    kParts.setActive(m_root, "mix", m_curType == BONUS_MIX);
    if (engine::Node* list = kParts.at(m_root, "rewards")) {
        size_t i = 0;
        for (const auto& [id, n] : rewards_) {
            if (i >= list->children().size()) break;
            engine::Node* slot = list->children()[i++];
            slot->setActive(true);
            // The path uses the child's own name, so the children of "rewards" must keep the names
            // slot0 to slot5 that kParts lists.
            const std::string path = "rewards/" + slot->name();
            kParts.setSprite(m_root, path + "/icon", offer_look::rewardIcon(id));
            kParts.setText(m_root, path + "/num", offer_look::times(n));
        }
        // Goes on from where the rewards ended: with three rewards and six slots, the last three
        // are hidden.
        for (; i < list->children().size(); ++i) list->children()[i]->setActive(false);
    }
    kParts.onTap(m_root, "btn_Claim", [this] { keyClaim(); });
}

void UI_MonthBonus::keyClaim() {
    if (claimed_ || !m_root) return;
    // Set before anything is granted, so a second tap while the panel is leaving pays nothing
    // more.
    claimed_ = true;
    AudioManager::playAudio("se_click");
    if (m_curType == BONUS_MONTH || m_curType == BONUS_MIX) {
        PlayerData::m_monthDailyCount += 1;
        NativeMethd::onEvent("monthprime_claim_num",
                             "param," + std::to_string(PlayerData::m_monthDailyCount));
    }
    // The flag goes up before the reward window opens; otherwise a save made by the grant could
    // record the rewards with the day still unclaimed.
    PlayerData::m_getVipToday = true;
    offer_look::dimOut(m_root->parent(), 0.3f);
    engine::Ref<UI_MonthBonus> self(this);
    engine::Tweens::moveLocalY(m_root, m_root->localPosition().y + 600, 0.5f)
        .setEase(engine::Ease::InBack)
        .setOwner(this)
        .onComplete([self] {
            if (self) self->node()->destroy();
        });
    // The grants save the file, the count and the flag with them.
    UI_GeneralRewardWindow::showBeerDialog(rewards_, closeCallBack, false, true);
    // An explicit save, so the count and the flag are written even when the claim had no rewards
    // to grant.
    PlayerData::saveToFile();
    if (effectAction) effectAction();
}
