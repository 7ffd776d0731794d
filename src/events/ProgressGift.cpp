/*
 * Answers what a progress gift has claimed, due and on sale, from its rules, the game's tables and
 * the player's data. A milestone is known by its position p in the list milestones() builds, and
 * the same p picks its claimed flag, a bit of the gift's own mask or an entry of the shared flags.
 * claimStep() and claimFree() set the mark and return the rewards for the caller to grant.
 */
#include "events/ProgressGift.h"

#include <algorithm>
#include <cmath>

#include "core/EventTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"

int DiscountSteps::tier(int32_t points) {
    if (points >= 2500) return 3;
    if (points >= 1500) return 2;
    if (points >= 500) return 1;
    return 0;
}

int32_t ProgressGift::points() const {
    return rules_.counter ? *rules_.counter : 0;
}

float ProgressGift::fill(int32_t points) const {
    if (rules_.maxPoints <= 0) return 0.f;
    return std::clamp(static_cast<float>(points) / static_cast<float>(rules_.maxPoints), 0.f, 1.f);
}

std::vector<const ScoreReward*> ProgressGift::milestones() const {
    std::vector<const ScoreReward*> out;
    for (const auto& [id, row] : GameData::m_scoreData)
        if (row && row->m_activeId == rules_.key && out.size() < capacity())
            out.push_back(row.get());
    return out;
}

size_t ProgressGift::capacity() const {
    const size_t flags = rules_.mask ? 32 : PlayerData::m_increaseReceiveState.size();
    // maxSteps can only lower the limit: 40 with a mask still gives 32.
    return rules_.maxSteps > 0 ? std::min(rules_.maxSteps, flags) : flags;
}

bool ProgressGift::claimed(size_t p) const {
    // A position without a flag counts as claimed, so nothing is granted that could not be
    // recorded. It also keeps the shift below 32.
    if (p >= capacity()) return true;
    if (rules_.mask) return (static_cast<uint32_t>(*rules_.mask) >> p & 1u) != 0;
    return PlayerData::m_increaseReceiveState[p];
}

ProgressGift::StepState ProgressGift::state(size_t p, int32_t points) const {
    if (claimed(p)) return StepState::Claimed;
    const auto steps = milestones();
    if (p < steps.size() && points >= steps[p]->m_count) return StepState::Due;
    return StepState::Locked;
}

int ProgressGift::nextDue(size_t from, int32_t points) const {
    const auto steps = milestones();
    for (size_t p = from; p < steps.size(); ++p)
        if (points >= steps[p]->m_count && !claimed(p)) return static_cast<int>(p);
    return -1;
}

bool ProgressGift::isDiscountStep(const ScoreReward& step) {
    return !step.m_rewards.empty() && step.m_rewards.front().m_id == -1;
}

RewardMap ProgressGift::claimStep(size_t p) {
    RewardMap out;
    const auto steps = milestones();
    if (p >= steps.size() || claimed(p)) return out;
    if (rules_.mask)
        *rules_.mask = static_cast<int32_t>(static_cast<uint32_t>(*rules_.mask) | 1u << p);
    else
        PlayerData::m_increaseReceiveState[p] = true;
    if (isDiscountStep(*steps[p])) return out;
    // Amounts for the same id add up, so 5 and 3 give 8; amounts of zero or less are left out.
    for (const RewardStruct& r : steps[p]->m_rewards)
        if (r.m_num > 0) out.set(r.m_id, out.get(r.m_id, 0) + r.m_num);
    return out;
}

bool ProgressGift::freeClaimed() const {
    // A gift without a free pack counts as claimed, which makes row 0 sell an ordinary pack.
    return rules_.freeShop < 0 || PlayerData::isBuyShopItem(rules_.freeShop);
}

RewardMap ProgressGift::claimFree() {
    if (freeClaimed()) return {};
    PlayerData::setBuyShopItem(rules_.freeShop);
    const shopItem* row = GameData::mShopList.find(rules_.freeShop);
    return row ? Global::caculateShopReward(*row) : RewardMap{};
}

int ProgressGift::tier() const {
    return rules_.discountSteps ? DiscountSteps::tier(points()) : 0;
}

int32_t ProgressGift::rowShop(int r) const {
    if (rowIsFree(r)) return rules_.freeShop;
    // With firstShop 100 and 1600 points the tier is 2, so row 1 sells 100 + 6 + 1 = 107.
    return rules_.firstShop + 3 * tier() + r;
}

bool ProgressGift::sells(int32_t shopId) const {
    if (shopId == rules_.freeShop) return false;  // taken in the window, never through the store
    const int tiers = rules_.discountSteps ? DiscountSteps::kTiers : 1;
    for (int t = 0; t < tiers; ++t)
        if (shopId >= rules_.firstShop + 3 * t && shopId < rules_.firstShop + 3 * t + rules_.rows)
            return true;
    return false;
}

std::string ProgressGift::badgeSprite() const {
    static constexpr const char* kOff[] = {"20", "30", "50"};
    const int badge = tier() - 1;
    if (badge < 0 || rules_.badgePrefix.empty()) return {};
    return rules_.badgePrefix + kOff[badge];
}

int ProgressGift::discountOf(int32_t shopId) {
    const shopItem* row = GameData::mShopList.find(shopId);
    // Past this check pseudoPrice is above zero and can divide. A price of 8 against 10 gives 20.
    if (!row || row->price <= 0 || row->pseudoPrice <= row->price) return 0;
    return static_cast<int>(
        std::lround(100.0 * (row->pseudoPrice - row->price) / row->pseudoPrice));
}
