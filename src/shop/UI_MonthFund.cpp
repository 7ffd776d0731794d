/*
 * Sells the month fund and pays its instant gift. start() copies row 45, fills both reward lists
 * from it and begins listening for purchase broadcasts; keyBuy() starts the purchase, and
 * buySuccess() answers the broadcast for this row by granting the gift from the copy and closing.
 * The flags isExit and granted_ keep the order: no purchase starts once either is set, the gift is
 * paid once and the closing runs once.
 */
#include "shop/UI_MonthFund.h"

#include "core/AudioManager.h"
#include "core/BroadcastCenter.h"
#include "core/DataBundle.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "core/Nodes.h"
#include "core/Parts.h"
#include "core/PriceText.h"
#include "engine/template/Registry.h"
#include "player/NativeMethd.h"
#include "rewards/UI_GeneralRewardWindow.h"
#include "shop/OfferLook.h"

static engine::Registrar<UI_MonthFund> registerUI_MonthFund("UI_MonthFund", [](auto& t) {
    t.handler("keyBuy", &UI_MonthFund::keyBuy).handler("close", &UI_MonthFund::close);
});

namespace {

// From the window's top node.
const PartList kWindowParts("UI_MonthFund window", UI_MonthFund::kTemplate, "", {"bg"});
// From the panel.
const PartList kParts("UI_MonthFund", UI_MonthFund::kTemplate, "bg",
                      {"instant_gift/slots", "daily_bonus/slots", "btn_Buy", "btn_Buy/Text",
                       "btn_Buy/former", "btn_close", "instant_gift/slots/slot0/icon",
                       "instant_gift/slots/slot0/num", "instant_gift/slots/slot1/icon",
                       "instant_gift/slots/slot1/num", "instant_gift/slots/slot2/icon",
                       "instant_gift/slots/slot2/num", "daily_bonus/slots/slot0/icon",
                       "daily_bonus/slots/slot0/num", "daily_bonus/slots/slot1/icon",
                       "daily_bonus/slots/slot1/num", "daily_bonus/slots/slot2/icon",
                       "daily_bonus/slots/slot2/num"});

constexpr float kLeaveSeconds = 0.5f;

}  // namespace

UI_MonthFund* UI_MonthFund::showDialog(engine::Node* parent) {
    return nodes::openWindow<UI_MonthFund>(kTemplate, parent);
}

void UI_MonthFund::start() {
    m_root = kWindowParts.at(node(), "bg");
    if (!m_root) {
        engine::Log::error("UI_MonthFund without bg");
        return;
    }
    offer_look::dimIn(node(), 0.3f);
    offer_look::dropIn(m_root, this);
    if (const shopItem* row = GameData::mShopList.find(kShopId)) {
        row_ = *row;
        // Ids and counts are parallel lists, and pairing stops at the shorter one: three ids with
        // two counts give two rewards.
        RewardList instant;
        for (size_t i = 0; i < row_.rewardIds.size() && i < row_.rewardNums.size(); ++i)
            instant.push_back({row_.rewardIds[i], row_.rewardNums[i]});
        fillSlots("instant_gift", instant);
        // A row without a daily bonus gives an empty list, which hides every slot of that box.
        fillSlots("daily_bonus", row_.m_dailyBonus.value_or(RewardList{}));
        kParts.setText(m_root, "btn_Buy/Text", dollarPrice(row_.price));
        kParts.setText(m_root, "btn_Buy/former", dollarPrice(row_.pseudoPrice));
    } else {
        // Without the shop row there is nothing to sell, so the button goes, but the window still
        // opens and can be closed.
        kParts.setActive(m_root, "btn_Buy", false);
    }
    kParts.onTap(m_root, "btn_Buy", [this] { keyBuy(); });
    kParts.onTap(m_root, "btn_close", [this] { close(); });
    // onDestroy() removes this same pair of object and method; without that, a later broadcast
    // could reach a window that is gone.
    zub::BroadcastCenter::addListener(Global::BUY_SUCCESS_NEW, {this, &UI_MonthFund::buySuccess});
    NativeMethd::onEvent("monthprime_auto_show", "param,1");
}

// Fills the children of path + "/slots" in order. With two rewards and three slots the third is
// hidden, and rewards beyond the last slot are not drawn. The children's names become part of the
// paths, so they must match the ones in kParts.
void UI_MonthFund::fillSlots(const std::string& path, const RewardList& rewards) {
    const std::string boxPath = path + "/slots";
    engine::Node* box = kParts.at(m_root, boxPath);
    if (!box) return;
    const auto& slots = box->children();
    for (size_t i = 0; i < slots.size(); ++i) {
        const bool used = i < rewards.size();
        slots[i]->setActive(used);
        if (!used) continue;
        const std::string slot = boxPath + "/" + slots[i]->name();
        kParts.setSprite(m_root, slot + "/icon", offer_look::rewardIcon(rewards[i].m_id));
        kParts.setText(m_root, slot + "/num", offer_look::times(rewards[i].m_num));
    }
}

void UI_MonthFund::onDestroy() {
    zub::BroadcastCenter::removeListener(Global::BUY_SUCCESS_NEW,
                                         {this, &UI_MonthFund::buySuccess});
}

void UI_MonthFund::keyBuy() {
    // A tap counts only while the window is open, the gift is unpaid and no purchase is already
    // under way.
    if (isExit || granted_ || purchase_.pending()) return;
    AudioManager::playAudio("se_click");
    // The tap is reported only when the purchase really starts. The event's name depends on
    // isMapEnter, so the opener has to set that before the player can tap.
    if (purchase_.start(this, kShopId))
        NativeMethd::onEvent(isMapEnter ? "monthprime_map_buy" : "monthprime_auto_tap", "param,1");
}

// The central grant leaves the fund's row alone (its daily bonus comes later), so the instant
// gift is paid here, through the reward window, once.
void UI_MonthFund::buySuccess(const std::string& /*key*/, zub::DataBundle* bundle) {
    const int payidx = bundle ? bundle->getValue("payidx", -1) : -1;
    // Other offers' purchases come through the same broadcast and are passed over here; a null
    // bundle or a missing payidx reads as -1, which never equals 45. isExit is not tested, so a
    // success that arrives while the window is leaving is still paid.
    if (payidx != kShopId || granted_) return;
    granted_ = true;
    // set() holds one count per id, so the row has to list each reward id once.
    RewardMap gift;
    for (size_t i = 0; i < row_.rewardIds.size() && i < row_.rewardNums.size(); ++i)
        gift.set(row_.rewardIds[i], row_.rewardNums[i]);
    UI_GeneralRewardWindow::showBeerDialog(gift, nullptr, false, true);
    NativeMethd::onEvent("monthprime_claim_instant", "param,1");
    close();
}

void UI_MonthFund::close() {
    if (isExit) return;
    isExit = true;
    // Moved out and cleared before the call, so a callback that assigns closeCallBack again does
    // not replace the function while it runs.
    auto callback = std::move(closeCallBack);
    closeCallBack = nullptr;
    if (callback) callback();
    node()->destroy(kLeaveSeconds);
}
