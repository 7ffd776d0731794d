/*
 * Works out the weekend gift's price tier, shop row and free pack timer from points and times
 * passed in, and keeps its state in PlayerData rather than in objects of its own.
 */
#include "events/WeekendOffer.h"

#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"

WeekOffVal WeekendOffer::getOffVal(int32_t points) {
    if (points >= 1300) return OffVal_50;
    if (points >= 500) return OffVal_80;
    return OffVal_100;
}

// Expects the full-price id, as the tier is added to it: 138 at 500 points gives 140, and 139 at
// 1300 gives 143.
int32_t WeekendOffer::getShopItemId(int32_t id, int32_t points) {
    return id + 2 * static_cast<int32_t>(getOffVal(points));
}

std::string WeekendOffer::getIconOff(WeekOffVal tier) {
    switch (tier) {
        case OffVal_80:
            return "Sprite/UI/weekend/gift_weekend_20";
        case OffVal_50:
            return "Sprite/UI/weekend/gift_weekend_50";
        default:
            return {};
    }
}

bool WeekendOffer::freeReady(engine::DateTime now) {
    return freeLeft(now) <= engine::TimeSpan();
}

engine::TimeSpan WeekendOffer::freeLeft(engine::DateTime now) {
    // The minimum time means never claimed, so the pack is ready at once. Otherwise a claim at
    // 10:00 leaves 18 minutes at 10:12 and zero from 10:30.
    if (PlayerData::m_freeTime == engine::DateTime::minValue()) return {};
    const engine::DateTime again = PlayerData::m_freeTime.addMinutes(kFreeMinutes);
    return now < again ? again - now : engine::TimeSpan();
}

RewardMap WeekendOffer::claimFree(engine::DateTime now) {
    if (!freeReady(now)) return {};
    PlayerData::m_freeTime = now;
    ++PlayerData::m_weekendCount;
    const shopItem* row = GameData::mShopList.find(kFreeShop);
    return row ? Global::caculateShopReward(*row) : RewardMap{};
}

ProgressGift WeekendOffer::milestones() {
    ProgressGift::Rules rules;
    rules.key = kKey;
    rules.maxPoints = kMaxPoints;
    rules.counter = &PlayerData::m_weekendItem;
    rules.mask = &PlayerData::m_weekReceiveState;
    rules.maxSteps = kMilestones;
    return ProgressGift(rules);
}
