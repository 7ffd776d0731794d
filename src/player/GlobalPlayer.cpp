// The parts of Global that read or change the player's state: advertisement gates, the featured
// offer and level rewards. They live with the player module so that core needs nothing of it.

#include <cstdint>
#include <initializer_list>

#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"

namespace {

// Shop ids of the three featured offers. Each serves both as a bit position in PlayerData::mGift
// and as a value of PlayerData::giftbag.
constexpr int kNewPlayerOffer = 34;
constexpr int kFirstOffer = 45;
constexpr int kSecondOffer = 32;
constexpr double kNewPlayerOfferDays = 7;
constexpr double kAdsTipMinAgeSeconds = 604800;  // 7 days

// The comparison is strict, and a start time still ahead of the clock gives a negative span, which
// counts as not passed.
bool secondsPassedSince(const engine::DateTime& since, double seconds) {
    return (engine::Clock::now() - since).totalSeconds() > seconds;
}

// Bit shopId of mGift marks a taken offer. Ids 34 and 45 lie beyond 32 bits, so the mask must stay
// 64 bits wide, and shopId must be within 0 to 63 for the shift to be defined.
bool offerTaken(int shopId) {
    const auto mask = static_cast<uint64_t>(PlayerData::mGift);
    return ((mask >> shopId) & 1u) != 0;
}

bool newPlayerOfferOpen() {
    if (offerTaken(kNewPlayerOffer)) return false;
    const engine::DateTime end = PlayerData::mNewPlayerShopTime.addDays(kNewPlayerOfferDays);
    return (end - engine::Clock::now()).totalMinutes() > 0;
}

// The first of the candidates still open, -1 when none is.
int firstOpenOffer(std::initializer_list<int> candidates) {
    // The order of the list is the priority. Only the new player offer has a deadline; the others
    // stay open until taken.
    for (int id : candidates) {
        const bool open = id == kNewPlayerOffer ? newPlayerOfferOpen() : !offerTaken(id);
        if (open) return id;
    }
    return -1;
}

}  // namespace

// The three gates share the waiting time adsCD, but each has its own time stamp and its own daily
// count, which resetDailyAllowances sets to 5.
bool Global::CanShowAdsBtn() {
    return secondsPassedSince(PlayerData::lastShowAdsBtnTime, adsCD) &&
           PlayerData::adsBtnShowCount > 0;
}

bool Global::CanShowAdsPanel() {
    return secondsPassedSince(PlayerData::lastShowAdsTime, adsCD) && PlayerData::adsCount > 0;
}

bool Global::CanShowAdsPanelAtActive() {
    return secondsPassedSince(PlayerData::lastActiveShowAdsTime, adsCD) &&
           PlayerData::exitActivityPageAdsCount > 0;
}

bool Global::CanShowAdsTipPanel() {
    return PlayerData::m_payCount == 0 &&
           secondsPassedSince(PlayerData::m_firstLoginTime, kAdsTipMinAgeSeconds);
}

// Rotates the offers by remembering the last pick in giftbag and leaving it out of the next
// choice. With 45 remembered and 34 expired, the pick is 32 if that is open. If 45 is the only one
// open, this call gives -1 and the next gives 45 again.
int Global::getGiftdxRandom() {
    int pick = -1;
    if (offerTaken(kNewPlayerOffer) && offerTaken(kFirstOffer) && offerTaken(kSecondOffer)) {
        pick = engine::Random::rangeInclusive(134, 136);
    } else {
        switch (PlayerData::giftbag) {
            case -1:
                pick = firstOpenOffer({kNewPlayerOffer, kFirstOffer, kSecondOffer});
                break;
            case kNewPlayerOffer:
                pick = firstOpenOffer({kFirstOffer, kSecondOffer});
                break;
            case kFirstOffer:
                pick = firstOpenOffer({kNewPlayerOffer, kSecondOffer});
                break;
            case kSecondOffer:
                pick = firstOpenOffer({kNewPlayerOffer, kFirstOffer});
                break;
            // A remembered pick outside the three, such as 135, gives -1, so the next call chooses
            // from the whole list.
            default:
                pick = -1;
                break;
        }
    }
    PlayerData::giftbag = pick;
    return pick;
}

// Each of the count draws is independent, so the same item can come up more than once.
void Global::levelRandomItem(int level, int count) {
    for (int i = 0; i < count; ++i) {
        int item = 0;
        if (level == 14) {
            static constexpr int kPool[] = {9, 8, 3};
            item = kPool[engine::Random::range(0, 3)];
        } else if (level == 13) {
            // The upper bound is exclusive, as the pool index above relies on: this gives 4 or 5,
            // and the default case 0, 1 or 2.
            item = engine::Random::range(4, 6);
        } else {
            item = engine::Random::range(0, 3);
        }
        PlayerData::addItem(item, 1, true);
    }
}
