#include "rewards/SettleFollowUps.h"

namespace settleFollow {

bool playedEnough(const RoundPlays& plays, bool oldPlayer, int32_t level) {
    const bool played = oldPlayer ? plays.inAll > 3 : plays.today >= 1;
    return played && level > 3;
}

bool interstitialRound(const RoundPlays& plays) {
    return plays.today % 2 == 0;
}

}  // namespace settleFollow
