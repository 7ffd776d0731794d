#include "rewards/DailyRewardView.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/template/Registry.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

static engine::Registrar<DailyRewardView> registerDailyRewardView("DailyRewardView", [](auto& t) {
    OfferWindow::describe(t);
});

void DailyRewardView::addExit(DialogExit action) {
    if (!mCallBack) {
        mCallBack = std::move(action);
        return;
    }
    mCallBack = [first = std::move(mCallBack), then = std::move(action)] {
        first();
        if (then) then();
    };
}

engine::OrderedMap<int32_t, int32_t> DailyRewardView::todaysReward() {
    engine::OrderedMap<int32_t, int32_t> out;
    const auto& days = GameData::mDailyRewardData;
    if (days.empty()) return out;
    const size_t day = static_cast<size_t>(std::clamp<int32_t>(
        PlayerData::continuousSignInDay, 0, static_cast<int32_t>(days.size()) - 1));
    const dailyRewardData& row = days[day];
    const size_t pairs = std::min(row.rewardId.size(), row.rewardNum.size());
    for (size_t i = 0; i < pairs && (day == 6 || i == 0); ++i)
        out.add(row.rewardId[i], row.rewardNum[i]);
    return out;
}

std::string DailyRewardView::description() const {
    return "Day " + std::to_string(PlayerData::continuousSignInDay + 1) + ": " +
           rewardsText(todaysReward());
}

void DailyRewardView::start() {
    OfferWindow::start();
    if (engine::Node* body = panel())
        if (engine::Node* claim = body->find("btnClaim"))
            claim->setActive(!PlayerData::isGetDailySignRew);
}

void DailyRewardView::keyClaim() {
    if (PlayerData::isGetDailySignRew) return;
    AudioManager::playAudio("se_click");
    PlayerData::isGetDailySignRew = true;
    PlayerData::mLastSignInTime = Global::m_serverTime > engine::DateTime::ymd(2000, 1, 1)
                                      ? Global::m_serverTime
                                      : engine::Clock::now();
    UI_GeneralRewardWindow::showBeerDialog(todaysReward(), nullptr, false, true);
    PlayerData::saveToFile();
    keyClose();
}

void DailyRewardView::closed() {
    Global::isOpenUIPanel = false;
    if (auto action = std::move(mCallBack)) action();
}
