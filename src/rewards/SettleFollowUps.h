#pragma once

#include <cstdint>

#include "core/RoundResult.h"

// What may follow the results screen, from the round's play counts and the player's standing.
namespace settleFollow {

// Anything but the way back needs a level above 3 and enough rounds: more than three in all for
// a player whose first save came before the first round was played (isOldPlayer), a round today
// for everyone else.
bool playedEnough(const RoundPlays& plays, bool oldPlayer, int32_t level);

// An interstitial may follow only rounds of an even count today.
bool interstitialRound(const RoundPlays& plays);

}  // namespace settleFollow
