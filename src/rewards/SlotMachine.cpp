/*
 * Plays one spin of several lines. settle takes the bet, draws a table row or a loss for each
 * line, builds cells that match that outcome, then adds up the payout and pays it once. The result
 * is decided before the symbols, so winningLine and losingLine must never show a different run
 * from the one drawn.
 */
#include "rewards/SlotMachine.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "player/PlayerData.h"
#include "rewards/WeightedPick.h"

namespace {

std::vector<int> tableWeights() {
    std::vector<int> weights;
    for (const slotProbility& row : GameData::mSlotProbilityList) weights.push_back(row.probility);
    return weights;
}

int drawUnlike(int symbol, engine::Rng& rng) {
    // May return the wild; only the given symbol is ruled out.
    int s = 0;
    do s = rng.rangeInclusive(1, SlotMachine::kWild);
    while (s == symbol);
    return s;
}

}  // namespace

int SlotMachine::rowForRolls(int winRoll, int64_t weightRoll) {
    if (winRoll > kWinRoll) return -1;
    return WeightedPick::rowOf(tableWeights(), weightRoll);
}

int SlotMachine::drawLine(engine::Rng& rng) {
    // The first roll decides win or loss, and the table's weights matter only after a win. A roll
    // equal to kWinRoll still wins.
    if (rng.rangeInclusive(1, 9999) > kWinRoll) return -1;
    return WeightedPick::draw(tableWeights(), rng, "the slot table");
}

SlotMachine::Line SlotMachine::winningLine(int symbol, int run, engine::Rng& rng) {
    run = std::clamp(run, 1, kReels);
    Line line{};
    for (int k = 0; k < kReels; ++k) {
        int& cell = line[static_cast<size_t>(k)];
        if (k < run) {
            cell = symbol;
            // Each cell of the run but its last has a 10 in 100 chance of a wild. The last keeps
            // the real symbol, so a run of 1 never turns wild.
            if (k < run - 1 && rng.rangeInclusive(1, 100) <= 10) cell = kWild;
            continue;
        }
        cell = drawUnlike(symbol, rng);
        // Right after the run a wild would lengthen it.
        if (k == run && cell == kWild) do
                cell = rng.rangeInclusive(1, kWild - 1);
            while (cell == symbol);
    }
    return line;
}

SlotMachine::Line SlotMachine::losingLine(engine::Rng& rng) {
    Line line{};
    line[0] = rng.rangeInclusive(1, kWild - 1);
    for (size_t k = 1; k < line.size(); ++k) {
        const auto begin = line.begin();
        const auto end = line.begin() + static_cast<std::ptrdiff_t>(k);
        int s = 0;
        // All cells differ, and the second cannot be a wild, which would pair with the first. The
        // loop ends only while an unused symbol remains, so kWild must not be smaller than kReels.
        do s = rng.rangeInclusive(1, kWild);
        while (std::find(begin, end, s) != end || (k == 1 && s == kWild));
        line[k] = s;
    }
    return line;
}

std::optional<SlotMachine::Spin> SlotMachine::settle(int bet, engine::Rng& rng) {
    // Refused before anything changes, so an empty result costs the player nothing.
    if (bet <= 0 || PlayerData::Money() < bet) return std::nullopt;
    PlayerData::SaveTogether oneSave;
    PlayerData::addMoney(-bet, true);
    Spin spin;
    // Read after the bet is taken and before the payout is added.
    spin.coinsBeforeWin = PlayerData::Money();
    int64_t payout = 0;
    for (int r = 0; r < kLines; ++r) {
        const int row = drawLine(rng);
        Line& line = spin.lines[static_cast<size_t>(r)];
        if (row < 0) {
            line = losingLine(rng);
            continue;
        }
        const slotProbility& rule = GameData::mSlotProbilityList[static_cast<size_t>(row)];
        line = winningLine(rule.iconId, rule.linkCount, rng);
        spin.winRows.push_back(row);
        // Clamped as in winningLine, so the recorded run matches the cells drawn.
        spin.runs[r] = std::clamp(rule.linkCount, 1, kReels);
        // Each winning line pays on the whole bet: at a bet of 100, lines with lossPerc 5 and 20
        // add up to 2500. A negative lossPerc pays 0.
        payout += static_cast<int64_t>(bet) * std::max(rule.lossPerc, 0);
    }
    spin.payout = static_cast<int>(std::min<int64_t>(payout, std::numeric_limits<int>::max()));
    if (spin.payout > 0) PlayerData::addMoney(spin.payout, true);
    return spin;
}
