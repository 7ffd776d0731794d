/*
 * Plain rules that keep no state: callers pass in the counts, dates and levels, and the answers
 * come from those and the limits below. The two watch functions are the exception, as they change
 * the day's record they are given. The combined rules take what the smaller ones answer, so a
 * limit is changed in one place.
 */
#include "lobby/LobbyOffers.h"

namespace lobbyOffers {

namespace {

constexpr int32_t kItemVideosADay = 3;
constexpr int32_t kManyVideosLeft = 5;
constexpr int32_t kSaleDays = 7;
constexpr int32_t kFbGroupSpending = 5000;
constexpr double kFreeBonusRestSeconds = 60;

}  // namespace

bool featuresOpen(int32_t level) {
    return level >= kFeaturesLevel;
}

bool roomOpen(int32_t level, int32_t roomLevel) {
    return level >= roomLevel;
}

bool coinsVideoLeft(int32_t videosLeft) {
    return videosLeft >= 1;
}

bool itemVideoLeft(int32_t itemVideosWatched) {
    return itemVideosWatched < kItemVideosADay;
}

Purse coinsVideoPays(int32_t videosLeft) {
    // With 5 left a video pays 200 coins and 100 chips; with 4 left it pays 300 and 150.
    return videosLeft >= kManyVideosLeft ? Purse{200, 100} : Purse{300, 150};
}

Purse watchCoinsVideo(FreeVideos& day) {
    // The pay is read before the count drops: the fifth-last video still pays the lower purse. The
    // count is not checked here, so coinsVideoLeft has to be asked first.
    const Purse pays = coinsVideoPays(day.videosLeft);
    day.videosLeft -= 1;
    return pays;
}

void watchItemVideo(FreeVideos& day) {
    day.itemVideosWatched += 1;
}

bool givenAway(int32_t kind) {
    return kind != 6 && kind != 7 && kind != 11;
}

int32_t drawGivenKind(const std::function<int32_t()>& draw) {
    int32_t kind = 0;
    // Ends only when draw can return a kind that givenAway accepts.
    do {
        kind = draw();
    } while (!givenAway(kind));
    return kind;
}

bool freeBonusReady(int32_t itemVideosWatched, int32_t videosLeft, engine::TimeSpan sinceCoins,
                    engine::TimeSpan sinceItems) {
    const bool left = itemVideoLeft(itemVideosWatched) || coinsVideoLeft(videosLeft);
    return left && (sinceCoins.totalSeconds() > kFreeBonusRestSeconds ||
                    sinceItems.totalSeconds() > kFreeBonusRestSeconds);
}

bool airshipFlies(bool coinsLeft, bool itemsLeft) {
    return coinsLeft || itemsLeft;
}

ShipVideo airshipVideo(bool coinsLeft, bool itemsLeft, const std::function<bool()>& flip) {
    if (coinsLeft && itemsLeft) return flip() ? ShipVideo::Items : ShipVideo::Coins;
    if (itemsLeft) return ShipVideo::Items;
    return coinsLeft ? ShipVideo::Coins : ShipVideo::None;
}

engine::DateTime saleEnd(engine::DateTime start) {
    return start.addDays(kSaleDays);
}

bool saleShown(engine::DateTime start, engine::DateTime now) {
    // Still true at the very moment the sale ends.
    return (saleEnd(start) - now).totalMinutes() >= 0;
}

bool saleTicking(engine::DateTime end, engine::DateTime now) {
    // Exactly one minute left still ticks; 59 seconds does not.
    return !(end - now < engine::TimeSpan::fromMinutes(1));
}

bool fbGroupShown(int32_t payCount, bool chooserOpen) {
    return payCount >= kFbGroupSpending && !chooserOpen;
}

GiftButton giftButton(bool fundHeld, bool vipHeld) {
    // The fund is asked first, so a VIP holder without the fund is still offered the fund.
    if (!fundHeld) return GiftButton::MonthFund;
    return vipHeld ? GiftButton::Hidden : GiftButton::VipCard;
}

bool calendarOpensBySelf(bool secondTutorialRound, bool claimedToday, int32_t playsAfterTutorial) {
    return !secondTutorialRound && !claimedToday && playsAfterTutorial > 0;
}

}  // namespace lobbyOffers
