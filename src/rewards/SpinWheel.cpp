/*
 * Settles a turn of the wheel as one transaction and supplies the sums the turn is shown with.
 * settle draws the cell, takes the price, grants the prize and then checks the score track, which
 * the payment has just moved. Bets are looked up in kRatios throughout, so a bet outside that list
 * has no offer and cannot be settled. The state lives in PlayerData and the tables in GameData;
 * the class itself keeps none.
 */
#include "rewards/SpinWheel.h"

#include <algorithm>
#include <cmath>

#include "core/EventTables.h"
#include "core/GameData.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"
#include "rewards/WeightedPick.h"

namespace {

// Kept in rising order: stepRatio walks to the neighbour, and an entry's index is also its
// distance from kFirstTurnOffer, so 5 at index 1 belongs to offer 127.
constexpr int kRatios[] = {1, 5, 10};
constexpr int kFirstTurnOffer = 126;

// Falls back to adding up when the id is already in the map, so 10 and then 5 of one id end as 15.
void addReward(RewardMap& map, int id, int n) {
    if (!map.add(id, n)) map[id] += n;
}

void grantAll(const RewardMap& rewards) {
    for (const auto& [id, n] : rewards) RewardGrant::grant(id, n);
}

// Takes the turn's price; false (nothing taken) when it cannot be paid.
bool pay(SpinWheel::Pay how, int ratio) {
    switch (how) {
        case SpinWheel::Pay::Free:
            if (!SpinWheel::hasFreeTurn(ratio)) return false;
            PlayerData::m_freeRotateSpin -= 1;
            // Returns before the lines after the switch, so a free turn earns no score and does
            // not count as tickets used.
            return true;
        case SpinWheel::Pay::Tickets:
            if (PlayerData::Ticket() < ratio) return false;
            PlayerData::addTicket(-ratio, false);
            break;
        case SpinWheel::Pay::Offer:
            break;
    }
    // Tickets and bought turns feed the score track and the spin-pack counts.
    PlayerData::m_spinScoreNum += ratio;
    PlayerData::setUseTicket(ratio);
    return true;
}

}  // namespace

// The ends hold: a step up from 10 stays at 10 and a step down from 1 stays at 1. A bet not in the
// list, such as 7, goes to 1.
int SpinWheel::stepRatio(int ratio, bool up) {
    const int* at = std::find(std::begin(kRatios), std::end(kRatios), ratio);
    if (at == std::end(kRatios)) return kRatios[0];
    if (up) return at + 1 == std::end(kRatios) ? *at : at[1];
    return at == std::begin(kRatios) ? *at : at[-1];
}

bool SpinWheel::hasFreeTurn(int ratio) {
    return PlayerData::m_freeRotateSpin > 0 && ratio == 1;
}

// The free turn comes before tickets, even when there are enough of them. With 3 tickets, a bet of
// 5 gives Offer.
SpinWheel::Pay SpinWheel::paymentFor(int ratio) {
    if (hasFreeTurn(ratio)) return Pay::Free;
    return PlayerData::Ticket() < ratio ? Pay::Offer : Pay::Tickets;
}

int SpinWheel::offerFor(int ratio) {
    for (size_t i = 0; i < std::size(kRatios); ++i)
        if (kRatios[i] == ratio) return kFirstTurnOffer + static_cast<int>(i);
    return -1;
}

int SpinWheel::ratioOfOffer(int shopId) {
    const int i = shopId - kFirstTurnOffer;
    return i >= 0 && i < static_cast<int>(std::size(kRatios)) ? kRatios[i] : 0;
}

// The pointers are borrowed from GameData::m_scoreData and hold only as long as that table keeps
// its rows.
std::vector<const ScoreReward*> SpinWheel::milestones() {
    std::vector<const ScoreReward*> rows;
    for (const auto& [id, row] : GameData::m_scoreData)
        if (row && row->m_activeId == kActivity) rows.push_back(row.get());
    return rows;
}

int SpinWheel::milestoneToClaim(int score, const std::array<bool, kMilestones>& claimed,
                                const std::vector<const ScoreReward*>& rows) {
    // With no rows this is -1, so the loop never runs and the result is -1.
    const int last = std::min<int>(static_cast<int>(rows.size()), kMilestones) - 1;
    // With thresholds of 20 and 40, a score of 45 and nothing claimed, this gives 1; once that is
    // claimed, the next call gives 0.
    for (int j = last; j >= 0; --j)
        if (score >= rows[static_cast<size_t>(j)]->m_count && !claimed[static_cast<size_t>(j)])
            return j;
    return -1;
}

int SpinWheel::marksShown(int score) {
    // A score of 45 lights 2 marks; 130 would give 6 and is held at 5.
    return std::clamp(score / kMarkStep, 0, kMilestones);
}

float SpinWheel::targetAngle(int cell) {
    return kAngleUnit * static_cast<float>(cell) - 3600.0f;
}

float SpinWheel::restingAngle(float angle) {
    // fmod keeps the sign of the angle: cell 3 ends at 90 - 3600 = -3510 and rests at -270, the
    // same direction as 90.
    return std::fmod(angle, 360.0f);
}

int SpinWheel::drawCell(engine::Rng& rng) {
    std::vector<int> weights;
    // Weights go in by table order, so the index drawn is also the cell's index in cellRewards.
    for (const spinBonusReward& row : GameData::mSpinBonusRewards) weights.push_back(row.probility);
    return WeightedPick::draw(weights, rng, "the wheel table");
}

RewardMap SpinWheel::cellRewards(int cell, int ratio) {
    RewardMap out;
    if (cell < 0 || cell >= static_cast<int>(GameData::mSpinBonusRewards.size())) return out;
    for (const RewardStruct& r :
         GameData::mSpinBonusRewards[static_cast<size_t>(cell)].m_rewardList)
        addReward(out, r.m_id, r.m_num * ratio);
    return out;
}

std::optional<SpinWheel::Turn> SpinWheel::settle(Pay how, int ratio, engine::Rng& rng) {
    if (offerFor(ratio) < 0) return std::nullopt;
    // Drawn before anything is paid, so a table with nothing to draw costs the player nothing.
    const int cell = drawCell(rng);
    if (cell < 0) return std::nullopt;
    // Must stand before pay, which makes the first change, so that the price and the prizes fall
    // under the same save.
    PlayerData::SaveTogether oneSave;
    if (!pay(how, ratio)) return std::nullopt;

    Turn turn;
    turn.cell = cell;
    turn.angle = targetAngle(cell);
    turn.rewards = cellRewards(cell, ratio);
    grantAll(turn.rewards);

    const auto rows = milestones();
    // Reads the score after pay has added the bet to it, so a turn can claim the milestone it has
    // just reached, though never more than one.
    turn.milestone =
        milestoneToClaim(PlayerData::m_spinScoreNum, PlayerData::m_spinReceiveState, rows);
    if (turn.milestone >= 0) {
        const ScoreReward* row = rows[static_cast<size_t>(turn.milestone)];
        PlayerData::m_spinReceiveState[static_cast<size_t>(turn.milestone)] = true;
        // The last milestone starts the track over before it pays, so it can never pay twice.
        if (turn.milestone == std::min<int>(static_cast<int>(rows.size()), kMilestones) - 1) {
            // Points beyond the last threshold are not carried over; the track starts again from
            // 0.
            PlayerData::m_spinScoreNum = 0;
            PlayerData::setSpinReceiveState();
        }
        for (const RewardStruct& r : row->m_rewards)
            addReward(turn.milestoneRewards, r.m_id, r.m_num);
        grantAll(turn.milestoneRewards);
    }
    // Set ahead of saveToFile so that it is part of the same save as the turn.
    PlayerData::mSpinTeach = true;
    PlayerData::saveToFile();
    return turn;
}

// Once the stored count is 5, this returns without writing the settings again.
void SpinWheel::countSpin() {
    const int n = engine::Settings::getInt("spin_5", 0);
    if (n >= 5) return;
    engine::Settings::setInt("spin_5", n + 1);
    engine::Settings::save();
}
