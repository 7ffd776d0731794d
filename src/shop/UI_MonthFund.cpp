#include "shop/UI_MonthFund.h"

#include "core/GameData.h"
#include "engine/template/Registry.h"
#include "player/NativeMethd.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<UI_MonthFund> registerUI_MonthFund("UI_MonthFund", [](auto& t) {
    OfferWindow::describe(t);
});

UI_MonthFund* UI_MonthFund::showDialog(engine::Node* parent) {
    UI_MonthFund* w = open<UI_MonthFund>(kTemplate, parent);
    if (w) w->mShopId = 45;
    return w;
}

void UI_MonthFund::start() {
    tdEvent_buy = isMapEnter ? "monthprime_map_buy" : "monthprime_auto_tap";
    OfferWindow::start();
}

// The central grant leaves the fund's row alone (its daily bonus comes later), so the instant
// gift is paid here, through the reward window.
void UI_MonthFund::taken() {
    const shopItem* row = GameData::mShopList.find(mShopId);
    if (!row) return;
    RewardMap gift;
    for (size_t i = 0; i < row->rewardIds.size() && i < row->rewardNums.size(); ++i)
        if (row->rewardNums[i] > 0) gift.set(row->rewardIds[i], row->rewardNums[i]);
    UI_GeneralRewardWindow::showBeerDialog(gift, nullptr, false, true);
    NativeMethd::onEvent("monthprime_claim_instant", "param,1");
}

void UI_MonthFund::closed() {
    if (closeCallBack) closeCallBack();
}
