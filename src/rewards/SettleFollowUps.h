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

// What the screen looks at when the chest is done with.
struct FollowState {
    RoundPlays plays;
    bool oldPlayer = false;
    int32_t level = 0;
    int32_t bingos = 0;  // lines claimed in the round
    bool rateOffToday = false;
    bool rateOffForever = false;
    int32_t maybeLaterCounter = 0;  // lobby visits left before "maybe later" asks again
    int64_t coins = 0;
    int64_t chips = 0;
    int32_t focusPowerUps = 0;       // the power-up a short player is most likely to miss
    int32_t settleGiftInterval = 0;  // results screens since the last coupon offer
    bool adsRemoved = false;
    double secondsSinceFirstLogin = 0;
};

// The follow-ups in the order they are tried; the way back ends every chain.
enum class Follow {
    RatePrompt,    // the rating prompt, after a round of four lines or more
    CouponOffer,   // every third screen, to a player short of coins, chips or the power-up
    Interstitial,  // requested on the way back
    Back,          // straight back to the lobby
};

// Results screens between two coupon offers.
constexpr int32_t kCouponInterval = 3;

// The screens counted since the last coupon offer, map gift and shop pop-up: each results
// screen counts one toward all three.
struct Intervals {
    int32_t settleGift = 0;
    int32_t mapGift = 0;
    int32_t shopPop = 0;
};
Intervals countScreen(Intervals i);

// The first follow-up due from `from` on. The screen opens it; when it cannot (its window is
// missing or refused) it asks again from the one after.
Follow next(const FollowState& s, Follow from = Follow::RatePrompt);

// The coupon offer (a shop row) for a total spending in cents.
int couponOfferFor(int32_t payCount);

// Whether the chest opens on screen: only in the cities' rooms, and only when the round won a
// chest or an event piece to fly.
bool opensChest(int32_t room, int32_t chests, int32_t eventPieces);

// Whether the round's experience takes the player to the next level (reported to analytics).
bool reachesNextLevel(int64_t expWon, int64_t exp, int32_t level);

// The video that doubles the round's coins: offered once, and only for coins there are.
bool mayDouble(bool doubled, int32_t coins);
// Whether the continue button offers the doubling first (the tip panel is allowed and the coins
// may still be doubled).
bool offersDoubling(bool tipPanelAllowed, bool doubled, int32_t coins);
// A doubling video is watched only when one can play and the day's doublings are not spent.
bool doublingVideoAvailable(bool videoReady, int32_t doublingsLeft);
// The doubling's button shows beside the continue button only for coins there are.
bool showsDoublingButton(int32_t coins);

// What a watched doubling video spends and pays: one of the day's doublings, and the round's
// coins once more (paid through the reward window).
struct Doubling {
    int32_t doublingsLeft = 0;
    int32_t coinsPaid = 0;
};
Doubling doubling(int32_t doublingsLeft, int32_t coins);
// The coins the screen shows once doubled, kept within what the counter can show.
int32_t doubledCoins(int32_t coins);

// The player's marks a follow-up changes when it opens.
struct FollowMarks {
    bool ratePromptShown = false;    // the choosing form of the rating prompt was shown once
    int32_t settleGiftInterval = 0;  // results screens since the last coupon offer
};
// The rating prompt asks its choosing form only until it has been shown once.
bool ratePromptChooses(const FollowMarks& m);
// The marks after `f` opened: the rating prompt is marked shown, a coupon offer starts the count
// to the next one again; the others change nothing.
FollowMarks opened(Follow f, FollowMarks m);

// The tutorial's flags on the way back to the lobby, and which milestone the way back reached.
struct TutorialFlags {
    bool teach = false;       // the first tutorial round
    bool teachGame2 = false;  // the second tutorial round
    bool teachGame4 = false;
    int32_t playAfterTeach2Count = 0;
};
struct TutorialExit {
    TutorialFlags flags;
    bool firstGameDone = false;  // the second tutorial round was finished
    bool tutorialDone = false;   // the first tutorial round was finished
};
TutorialExit leaveResults(TutorialFlags f);

}  // namespace settleFollow
