/*
 * Works out which festival rewards are open from the beers made, the pack and two bit masks, and
 * pays them out together. claimable() asks state() about both columns of each row, and claimAll()
 * turns that answer into set bits, grants and a save. The brewery functions read PlayerData
 * directly and need no track object.
 */
#include "events/BeerTrack.h"

#include "core/GameData.h"
#include "engine/base/Log.h"
#include "player/PlayerData.h"

namespace {

int32_t& maskOf(BeerTrack::Column column) {
    return column == BeerTrack::Column::Free ? PlayerData::m_freeReceiveState
                                             : PlayerData::m_payReceiveState;
}

// Repeated ids are summed, and an id without a matching number is ignored.
void addRewards(RewardMap& into, const std::vector<int>& ids, const std::vector<int>& nums) {
    for (size_t i = 0; i < ids.size() && i < nums.size(); ++i) {
        if (int32_t* sum = into.find(ids[i]))
            *sum += nums[i];
        else
            into.set(ids[i], nums[i]);
    }
}

}  // namespace

// The beer count is copied, so a track made before merge() keeps judging by the old number.
BeerTrack BeerTrack::current() {
    return BeerTrack(GameData::mHolidayData, PlayerData::m_beerMakeNum);
}

bool BeerTrack::packTaken() {
    return PlayerData::isBuyShopItem(kShopId);
}

// The double modulo keeps the shift within 0 to 31 even for negative ids: 33 gives bit 1 and -1
// gives bit 31.
int32_t BeerTrack::bit(int32_t rowId) {
    return static_cast<int32_t>(1u << static_cast<uint32_t>(((rowId % 32) + 32) % 32));
}

// The order of the tests decides: a claimed paid reward reads Claimed whether or not the pack is
// taken.
BeerTrack::Reward BeerTrack::state(const HolidayReward& row, Column column) const {
    if (beers_ < row.m_count) return Reward::Locked;
    if (maskOf(column) & bit(row.m_id)) return Reward::Claimed;
    if (column == Column::Paid && !packTaken()) return Reward::PackNeeded;
    return Reward::Open;
}

BeerTrack::Claimable BeerTrack::claimable() const {
    Claimable out;
    for (const auto& [id, row] : rows_) {
        if (!row) continue;
        if (state(*row, Column::Free) == Reward::Open) {
            out.freeIds.push_back(row->m_id);
            addRewards(out.rewards, row->m_freeList, row->m_freeNum);
        }
        if (state(*row, Column::Paid) == Reward::Open) {
            out.payIds.push_back(row->m_id);
            addRewards(out.rewards, row->m_payList, row->m_payNum);
        }
    }
    return out;
}

RewardMap BeerTrack::claimAll() const {
    // Collected before any bit is set, since a set bit turns Open into Claimed.
    const Claimable claim = claimable();
    if (claim.empty()) return {};
    PlayerData::SaveTogether once;
    // The bits go first, so no save can hold a reward without the bit that marks it taken.
    for (int32_t id : claim.freeIds) PlayerData::m_freeReceiveState |= bit(id);
    for (int32_t id : claim.payIds) PlayerData::m_payReceiveState |= bit(id);
    for (const auto& [id, n] : claim.rewards)
        if (!RewardGrant::grant(id, n))
            engine::Log::error("festival reward " + std::to_string(id) + " has no reward row");
    PlayerData::saveToFile();
    return claim.rewards;
}

int32_t BeerTrack::beersToMake() {
    return PlayerData::makeBeerItemState() >= kIngredients ? PlayerData::canMakeBeerNum() : 0;
}

// The number is read first, because merging uses up the ingredients it is computed from.
int32_t BeerTrack::merge() {
    const int32_t n = beersToMake();
    if (n <= 0) return 0;
    PlayerData::mergeBeer();
    return n;
}

std::string BeerTrack::makeLabel() {
    const int32_t present = PlayerData::makeBeerItemState();
    if (present >= kIngredients) return "Make! " + std::to_string(PlayerData::canMakeBeerNum());
    return std::to_string(present) + "/" + std::to_string(kIngredients);
}

std::string BeerTrack::countText(int32_t count) {
    return std::to_string(count) + (count >= 100 ? "+" : "");
}
