#include "shop/UI_MonthBonus.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/template/Registry.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<UI_MonthBonus> registerUI_MonthBonus("UI_MonthBonus", [](auto& t) {
    OfferWindow::describe(t);
});

namespace {

void addTo(engine::OrderedMap<int32_t, int32_t>& map, int32_t id, int32_t num) {
    if (num <= 0) return;
    const int32_t* had = map.find(id);
    map.set(id, (had ? *had : 0) + num);
}

}  // namespace

UI_MonthBonus* UI_MonthBonus::showDialog(engine::Node* parent) {
    return open<UI_MonthBonus>(kTemplate, parent);
}

engine::OrderedMap<int32_t, int32_t> UI_MonthBonus::todaysBonus() {
    engine::OrderedMap<int32_t, int32_t> bonus;
    if (PlayerData::isBuyShopItem(33))
        if (const shopItem* vip = GameData::mShopList.find(33))
            for (size_t i = 0; i < vip->rewardIds.size() && i < vip->rewardNums.size(); ++i)
                addTo(bonus, vip->rewardIds[i], vip->rewardNums[i]);
    if (PlayerData::isBuyShopItem(45))
        if (const shopItem* fund = GameData::mShopList.find(45); fund && fund->m_dailyBonus)
            for (const RewardStruct& r : *fund->m_dailyBonus) addTo(bonus, r.m_id, r.m_num);
    return bonus;
}

std::string UI_MonthBonus::description() const {
    const std::string out = rewardsText(todaysBonus());
    return out.empty() ? "Your VIP bonus" : out;
}

void UI_MonthBonus::start() {
    OfferWindow::start();
    // The bonus is claimed, not declined: the window has no close button of its own.
    if (engine::Node* body = panel()) {
        if (engine::Node* close = body->find("btnClose")) close->setActive(false);
        if (engine::Node* claim = body->find("btnClaim")) claim->setActive(true);
    }
}

void UI_MonthBonus::keyClaim() {
    if (PlayerData::m_getVipToday) return;
    AudioManager::playAudio("se_click");
    PlayerData::m_getVipToday = true;
    PlayerData::saveToFile();
    auto after = closeCallBack;
    UI_GeneralRewardWindow::showBeerDialog(todaysBonus(), after, false, true);
    if (effectAction) effectAction();
    keyClose();
}
