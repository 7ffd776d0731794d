#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"

// The lobby's own free rewards and the level its features open at, as plain rules: the lobby's
// buttons show them and its videos pay what they say.
namespace lobbyOffers {

// Most features of the lobby (the wheel, the fans page, the automatic pop-ups) open at this level.
constexpr int32_t kFeaturesLevel = 3;
bool featuresOpen(int32_t level);
// A city, or a featured mode's first room, opens at its row's level.
bool roomOpen(int32_t level, int32_t roomLevel);

// The free coins video, while today's videos last; the free power-up video, three a day.
bool coinsVideoLeft(int32_t videosLeft);
bool itemVideoLeft(int32_t itemVideosWatched);

// The coins and chips one free coins video pays: less while five or more are left today.
struct Purse {
    int32_t coins = 0;
    int32_t chips = 0;
};
Purse coinsVideoPays(int32_t videosLeft);

// The free videos' day as the player's data keeps it.
struct FreeVideos {
    int32_t videosLeft = 0;         // coins videos left today
    int32_t itemVideosWatched = 0;  // power-up videos watched today
};
// A coins video watched: it pays by the count before it and spends one of the day's.
Purse watchCoinsVideo(FreeVideos& day);
// A power-up video watched counts one of the day's.
void watchItemVideo(FreeVideos& day);

// Whether a free power-up video may give this kind: energy balls, cool-downs and the unused
// slot are never given away.
bool givenAway(int32_t kind);
// The kind a free power-up video gives: kinds are drawn until one that may be given away comes.
int32_t drawGivenKind(const std::function<int32_t()>& draw);

// The free bonus button shines while a free reward is left today and one of the two videos was
// last watched more than a minute ago.
bool freeBonusReady(int32_t itemVideosWatched, int32_t videosLeft, engine::TimeSpan sinceCoins,
                    engine::TimeSpan sinceItems);

// The airship after a round: it flies while either video is left, and offers one of them.
bool airshipFlies(bool coinsLeft, bool itemsLeft);
enum class ShipVideo { None, Coins, Items };
// With both left a coin flip (true: the power-up) decides; it is drawn only then.
ShipVideo airshipVideo(bool coinsLeft, bool itemsLeft, const std::function<bool()>& flip);

// The new player's sale runs for a week from its start; its button shows while any of it is
// left and its countdown stops with its last minute.
engine::DateTime saleEnd(engine::DateTime start);
bool saleShown(engine::DateTime start, engine::DateTime now);
bool saleTicking(engine::DateTime end, engine::DateTime now);

// The page of the players' group is offered to a player who has spent 5,000 cents, away from
// the card chooser.
bool fbGroupShown(int32_t payCount, bool chooserOpen);

// The gift button beside the map offers the month fund; once the fund is held it offers the VIP
// card, and once that is held too it goes.
enum class GiftButton { MonthFund, VipCard, Hidden };
GiftButton giftButton(bool fundHeld, bool vipHeld);

// The calendar opens by itself from the second round after the tutorial while today's reward is
// not taken.
bool calendarOpensBySelf(bool secondTutorialRound, bool claimedToday, int32_t playsAfterTutorial);

}  // namespace lobbyOffers
