/*
 * Plain rules, without state of their own, that map what the caller found out about the player to
 * the one window to open next. next walks the full chain and atEntry picks between it and the map
 * events by level, while the after functions name the follow-up once a window has closed.
 * nextDaily, countVipDay and openDailyGift cover the daily offers and counters; they return new
 * values, and storing them is left to the caller.
 */
#include "lobby/PopupChain.h"

namespace PopupChain {

namespace {

// Rules shared by the full chain and a low-level player's entry.
Popup mapEvent(const ChainState& state) {
    // FocusOnly stands for "no map event" here, which is how next tells an event from an empty
    // result and goes on with its later rules.
    if (state.levelUp) return Popup::LevelUp;
    const Popup after = afterLevelUp(state);
    return after == Popup::None ? Popup::FocusOnly : after;
}

}  // namespace

Popup afterLevelUp(const ChainState& state) {
    if (state.buildingsToReveal) return Popup::BuildingReveal;
    if (state.cityToUnlock) return Popup::NewCity;
    return Popup::None;
}

Popup afterBuildingReveal(const ChainState& state) {
    return state.cityToUnlock ? Popup::NewCity : Popup::None;
}

Popup afterVipBonus(const ChainState& state) {
    return state.calendarClaimed ? Popup::None : Popup::Calendar;
}

Popup afterCalendar(const ChainState& state) {
    return summerOfferDue(state.summerShowings, state.summerBought) ? Popup::SummerOffer
                                                                    : Popup::EventNews;
}

// Showings of 0 and 1 pass and 2 stops, so the offer comes twice; a purchase ends it at once.
bool summerOfferDue(int32_t showings, bool bought) {
    return showings <= 1 && !bought;
}

Popup next(const ChainState& state) {
    // A tutorial that cannot run lets the chain go on to its next rule.
    if (state.level >= 3 && !state.spinTaught && state.spinTeachReady) return Popup::SpinTeach;
    if (const Popup event = mapEvent(state); event != Popup::FocusOnly) return event;
    if (state.newModeWaiting) return Popup::NewModeTeach;
    if (state.vipHeld && !state.vipClaimedToday) return Popup::VipBonus;
    if (state.fromConversation && !state.calendarClaimed) return Popup::Calendar;
    // With no last round to centre on and no results just shown, the chain ends before the offers.
    if (!state.fromSettlement && state.fightLevel < 0) return Popup::FocusOnly;
    if (summerOfferDue(state.summerShowings, state.summerBought)) return Popup::SummerOffer;
    return Popup::DailyOffers;
}

Popup atEntry(const ChainState& state) {
    if (state.level >= 3) return next(state);
    return mapEvent(state);
}

DailyPopup nextDaily(const DailyState& state, engine::DateTime now) {
    if (!state.followed && state.followOfferThisVisit && state.followOffersLeft >= 1)
        return DailyPopup::FollowOffer;
    if (state.holidayDue) return DailyPopup::HolidayOffer;
    if (state.seasonGiftDue) return DailyPopup::SeasonGift;
    // Counts 0 to 3 open nothing; from 4 on a gift is due.
    if (state.mapGiftInterval < kMapGiftInterval) return DailyPopup::None;
    // Days count from Sunday as 0, so 0 and 6 are the weekend.
    const int weekday = now.dayOfWeek();
    if (weekday == 0 || weekday == 6) return DailyPopup::WeekendGift;
    return DailyPopup::MapGift;
}

// The claim being made is included: 2 days counted before give {3, "param,day_3"}.
VipDay countVipDay(int32_t counted) {
    const int32_t count = counted + 1;
    return {count, "param,day_" + std::to_string(count)};
}

DailyGift openDailyGift(DailyPopup popup, int32_t mapGiftInterval) {
    if (popup != DailyPopup::WeekendGift && popup != DailyPopup::MapGift)
        return {false, mapGiftInterval};
    return {true, 0};
}

}  // namespace PopupChain
