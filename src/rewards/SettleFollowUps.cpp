/*
 * Decides what comes after the results screen, working purely on values passed in and returned;
 * the player's data is neither read nor saved here. next walks the follow-ups in their declared
 * order and returns the first one due, or the way back. opened and leaveResults change only their
 * own copies, so a caller must store what they return for the change to last. The smaller rules
 * for the chest, the doubling and the level stand beside that chain.
 */
#include "rewards/SettleFollowUps.h"

#include <algorithm>
#include <climits>

namespace settleFollow {

namespace {

constexpr int32_t kRateBingos = 4;
constexpr int64_t kShortOf = 5000;
constexpr double kInterstitialAgeSeconds = 3 * 86400.0;

bool rateDue(const FollowState& s) {
    return !s.rateOffToday && !s.rateOffForever && s.bingos >= kRateBingos &&
           s.maybeLaterCounter <= 0;
}

bool couponDue(const FollowState& s) {
    // One shortage is enough: 4999 coins count as short however many chips there are, 5000 do not.
    const bool short_ = s.coins < kShortOf || s.chips < kShortOf || s.focusPowerUps <= 0;
    return s.settleGiftInterval >= kCouponInterval && short_;
}

bool interstitialDue(const FollowState& s) {
    return interstitialRound(s.plays) && !s.adsRemoved &&
           s.secondsSinceFirstLogin > kInterstitialAgeSeconds;
}

}  // namespace

bool playedEnough(const RoundPlays& plays, bool oldPlayer, int32_t level) {
    const bool played = oldPlayer ? plays.inAll > 3 : plays.today >= 1;
    return played && level > 3;
}

bool interstitialRound(const RoundPlays& plays) {
    // Zero is even too, so an old player with no round counted today passes.
    return plays.today % 2 == 0;
}

Follow next(const FollowState& s, Follow from) {
    if (!playedEnough(s.plays, s.oldPlayer, s.level)) return Follow::Back;
    // These comparisons rest on the order of Follow's values: asked from CouponOffer, the rating
    // prompt is not tried again even while it is still due.
    if (from <= Follow::RatePrompt && rateDue(s)) return Follow::RatePrompt;
    if (from <= Follow::CouponOffer && couponDue(s)) return Follow::CouponOffer;
    if (from <= Follow::Interstitial && interstitialDue(s)) return Follow::Interstitial;
    return Follow::Back;
}

Intervals countScreen(Intervals i) {
    i.settleGift += 1;
    i.mapGift += 1;
    i.shopPop += 1;
    return i;
}

bool reachesNextLevel(int64_t expWon, int64_t exp, int32_t level) {
    constexpr int64_t kExpPerLevel = 50;
    // At level 4 the mark is 200, so 30 won on top of 170 just reaches it.
    return expWon + exp >= int64_t{level} * kExpPerLevel;
}

int couponOfferFor(int32_t payCount) {
    // Bounds are exclusive and tested from the highest down: 99 gives 129, 100 gives 130.
    if (payCount > 1096) return 133;
    if (payCount > 597) return 132;
    if (payCount > 298) return 131;
    if (payCount > 99) return 130;
    return 129;
}

bool opensChest(int32_t room, int32_t chests, int32_t eventPieces) {
    constexpr int32_t kFirstFeaturedRoom = 101;
    return room < kFirstFeaturedRoom && (chests > 0 || eventPieces > 0);
}

bool mayDouble(bool doubled, int32_t coins) {
    return !doubled && coins > 0;
}

bool offersDoubling(bool tipPanelAllowed, bool doubled, int32_t coins) {
    return tipPanelAllowed && mayDouble(doubled, coins);
}

bool doublingVideoAvailable(bool videoReady, int32_t doublingsLeft) {
    return videoReady && doublingsLeft >= 1;
}

bool showsDoublingButton(int32_t coins) {
    return coins > 0;
}

Doubling doubling(int32_t doublingsLeft, int32_t coins) {
    return {.doublingsLeft = doublingsLeft - 1, .coinsPaid = coins};
}

int32_t doubledCoins(int32_t coins) {
    // Doubled in 64 bits, since 1,500,000,000 twice would overflow before the cap could act.
    const int64_t doubled = int64_t{coins} * 2;
    return static_cast<int32_t>(std::min<int64_t>(doubled, INT32_MAX));
}

bool ratePromptChooses(const FollowMarks& m) {
    return !m.ratePromptShown;
}

FollowMarks opened(Follow f, FollowMarks m) {
    if (f == Follow::RatePrompt) m.ratePromptShown = true;
    if (f == Follow::CouponOffer) m.settleGiftInterval = 0;
    return m;
}

TutorialExit leaveResults(TutorialFlags f) {
    TutorialExit out;
    // An ordinary exit lifts the count from 0 to 1 and later ones leave it there; the tutorial
    // exits below set it back to 0.
    if (f.playAfterTeach2Count <= 0) f.playAfterTeach2Count += 1;
    // With both flags set only the first tutorial round is reported, by the next block.
    if (f.teachGame2 && !f.teach) {
        out.firstGameDone = true;
        f.playAfterTeach2Count = 0;
    }
    if (f.teach) {
        f.teach = false;
        out.tutorialDone = true;
        f.playAfterTeach2Count = 0;
    }
    f.teachGame4 = false;
    f.teachGame2 = false;
    out.flags = f;
    return out;
}

}  // namespace settleFollow
