/*
 * Works out where each pass reward stands and grants the ones the player claims. An object keeps a
 * reference to the steps and a bingo count fixed at construction, while the claimed bits and the
 * pass purchase are read from PlayerData on each call. state() holds the rule that counting,
 * focusing and claiming share. claim() is const, yet it changes the player's data, because the
 * masks are not members.
 */
#include "events/PassTrack.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"
#include "rewards/ItemIndex.h"

namespace {

constexpr int32_t kPowerUps = 10;

// Returned by reference, so claim() can set a bit through it.
int32_t& maskOf(PassTrack::Column column) {
    return column == PassTrack::Column::Free ? PlayerData::mFreePassBundle
                                             : PlayerData::mPayPassBundle;
}

PassBundleType kindOf(const PassBundle& step, PassTrack::Column column) {
    return column == PassTrack::Column::Free ? step.mFreeType : step.mPayType;
}

}  // namespace

PassTrack PassTrack::current() {
    return PassTrack(GameData::mPassBundleDic, PlayerData::GetDaubBingos(Global::mBingoCountIndex));
}

bool PassTrack::passTaken() {
    return PlayerData::isBuyShopItem(kShopId);
}

// The second modulo brings negative ids into 0 to 31 as well: -1 gives bit 31, and 33 gives bit 1.
// The shift is unsigned so that bit 31 is well defined.
int32_t PassTrack::bit(int32_t stepId) {
    return static_cast<int32_t>(1u << static_cast<uint32_t>(((stepId % 32) + 32) % 32));
}

// The order of the checks matters: a claimed paid reward answers Claimed before the pass is looked
// at, so Locked is left for rewards not yet taken.
PassTrack::Reward PassTrack::state(const PassBundle& step, Column column) const {
    if (column == Column::Free && static_cast<int32_t>(step.mFreeType) == -1) return Reward::None;
    if (bingos_ < step.mCount) return Reward::Ahead;
    if (maskOf(column) & bit(step.mID)) return Reward::Claimed;
    if (column == Column::Paid && !passTaken()) return Reward::Locked;
    return Reward::Open;
}

PassTrack::Reward PassTrack::state(int32_t stepId, Column column) const {
    const std::shared_ptr<PassBundle>* step = steps_.find(stepId);
    return step && *step ? state(**step, column) : Reward::None;
}

int32_t PassTrack::claimableCount() const {
    int32_t n = 0;
    for (const auto& [id, step] : steps_) {
        if (!step) continue;
        for (Column c : {Column::Free, Column::Paid})
            if (state(*step, c) == Reward::Open) ++n;
    }
    return n;
}

float PassTrack::barFraction() const {
    if (steps_.empty()) return 0;
    float fraction = 0;
    // The last reached step in table order sets the fraction: with 20 steps and id 5 the last one
    // reached, the bar stands at 0.25.
    for (const auto& [id, step] : steps_)
        if (step && bingos_ >= step->mCount)
            fraction = static_cast<float>(step->mID) / static_cast<float>(steps_.size());
    return std::clamp(fraction, 0.f, 1.f);
}

int32_t PassTrack::focusIndex() const {
    int32_t index = 0, reached = 0;
    for (const auto& [id, step] : steps_) {
        if (step) {
            if (state(*step, Column::Free) == Reward::Open ||
                state(*step, Column::Paid) == Reward::Open)
                return index;
            if (bingos_ >= step->mCount) reached = index;
        }
        // Empty entries are counted too, so the index stays a position in the table.
        ++index;
    }
    return reached;
}

PassTrack::Claim PassTrack::claim(int32_t stepId, Column column, engine::Rng& rng) const {
    const std::shared_ptr<PassBundle>* found = steps_.find(stepId);
    if (!found || !*found) return Claim::NoSuchStep;
    const PassBundle& step = **found;
    switch (state(step, column)) {
        case Reward::None:
            return Claim::NoReward;
        case Reward::Ahead:
            return Claim::Ahead;
        case Reward::Locked:
            return Claim::Locked;
        case Reward::Claimed:
            return Claim::AlreadyClaimed;
        case Reward::Open:
            break;
    }
    // The bit first and one save after the grant: the file never holds one without the other.
    maskOf(column) |= bit(step.mID);
    grant(kindOf(step, column), column == Column::Free ? step.mFreeNum : step.mPayNum, rng);
    PlayerData::saveToFile();
    return Claim::Granted;
}

void PassTrack::grant(PassBundleType kind, int32_t amount, engine::Rng& rng) {
    switch (kind) {
        case PassBundleType::RewardTicket:
            PlayerData::addTicket(amount, false);
            break;
        case PassBundleType::DaubTip:
            PlayerData::addTipTimes(amount, false);
            break;
        case PassBundleType::RandomItem:
            for (int32_t i = 0; i < amount; ++i) {
                int32_t k = rng.range(0, kPowerUps);
                // Draws again until the kind is allowed, so each turn of the loop adds exactly one
                // item.
                while (k == ItemIndex::flash || k == ItemIndex::time_cd)
                    k = rng.range(0, kPowerUps);
                PlayerData::addItem(k, 1, false);
            }
            break;
        case PassBundleType::Chip:
            PlayerData::addChip(amount, false);
            break;
        case PassBundleType::Money:
            PlayerData::addMoney(amount, false);
            break;
        default:
            break;  // the end marker and unknown kinds grant nothing
    }
}
