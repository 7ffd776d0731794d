/*
 * Decides what the free bonus hub may offer from the player's saved counters and the online-time
 * table. OnlineTimeCount is the key of the current step and OnlineTIme the time it still needs; a
 * key without a row means that the chain is finished. Claiming reads the reward, moves both values
 * on, then grants and saves. The video cool-down and the exit offer are separate decisions that
 * change nothing.
 */
#include "rewards/FreeBonusHub.h"

#include <cmath>

#include "core/DailyTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"

namespace {

const OnlineTimeData* step(int32_t key) {
    const auto* row = GameData::mOnlineTimeData.find(key);
    return row && *row ? row->get() : nullptr;
}

}  // namespace

FreeBonusHub::Cooldown FreeBonusHub::videoCooldown(const engine::DateTime& lastGrant,
                                                   const engine::DateTime& now) {
    const engine::TimeSpan e = now - lastGrant;
    // A negative span means that the clock now stands before the grant; it counts as ready, so a
    // clock set back can't lock the video. A grant 42 seconds ago reads "18s".
    if (e < engine::TimeSpan{} || e.totalSeconds() > kCooldownSeconds) return {};
    return {false, std::to_string(60 - e.seconds()) + "s"};
}

bool FreeBonusHub::onlineStepLeft() {
    return step(PlayerData::OnlineTimeCount) != nullptr;
}

bool FreeBonusHub::onlineReady() {
    return onlineStepLeft() && PlayerData::OnlineTIme <= engine::TimeSpan{};
}

std::string FreeBonusHub::onlineText(const engine::TimeSpan& left) {
    if (left >= engine::TimeSpan::fromMinutes(1))
        return std::to_string(static_cast<int64_t>(std::floor(left.totalMinutes()))) + "min";
    // Part seconds are dropped: 59.9 s reads "59s", just as 125 s reads "2min" above. A negative
    // rest is raised to zero.
    const double seconds = std::max(0.0, std::floor(left.totalSeconds()));
    return std::to_string(static_cast<int64_t>(seconds)) + "s";
}

RewardMap FreeBonusHub::onlineReward() {
    RewardMap out;
    if (const OnlineTimeData* row = step(PlayerData::OnlineTimeCount))
        out.add(row->rewardType, row->rewardNum);
    return out;
}

RewardMap FreeBonusHub::claimOnline() {
    if (!onlineReady()) return {};
    // Read before the counter moves, since onlineReward looks up the current step.
    const RewardMap reward = onlineReward();
    // The next step starts before the grant, so every save of the grant already holds it.
    PlayerData::OnlineTimeCount += 1;
    // After the last step there is no row and OnlineTIme keeps its old value; onlineReady still
    // turns false because it asks for a row first.
    if (const OnlineTimeData* next = step(PlayerData::OnlineTimeCount))
        PlayerData::OnlineTIme = engine::TimeSpan::fromMinutes(next->time);
    for (const auto& [id, n] : reward) RewardGrant::grant(id, n);
    // Stores the new step even when an id was unknown and its grant therefore saved nothing.
    PlayerData::saveToFile();
    return reward;
}

FreeBonusHub::ExitOffer FreeBonusHub::exitOffer(bool coinsReady, bool itemReady) {
    if (!Global::CanShowAdsTipPanel()) return ExitOffer::None;
    // Ready coins settle the answer alone: with no videos left the result is None, even if the
    // item is ready too.
    if (coinsReady) return PlayerData::mVideoCount <= 0 ? ExitOffer::None : ExitOffer::Coins;
    if (itemReady && PlayerData::freeChiptime <= 2) return ExitOffer::Item;
    return ExitOffer::None;
}
