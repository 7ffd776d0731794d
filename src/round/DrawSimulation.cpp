#include "round/DrawSimulation.h"

#include <algorithm>
#include <span>

#include "round/DrawOrder.h"

void SimulationSummary::add(const SimulatedRound& round) {
    const int b = round.balls;
    if (b >= 10 && b <= 19) ++mWeight1020;
    if (b >= 20 && b <= 29) ++mWeight2030;
    if (b >= 30 && b <= 39) ++mWeight3040;
    if (b >= 40 && b <= 49) ++mWeight4050;
    ballNumMin = std::min(ballNumMin, b);
    ballNumMax = std::max(ballNumMax, b);
    ballNumAll += b;
    if (round.bingos >= 0 && round.bingos < static_cast<int>(bingo.size()))
        ++bingo[static_cast<size_t>(round.bingos)];
}

double SimulationSummary::expectation(int rounds) const {
    long long sum = 0;
    for (size_t n = 1; n < bingo.size(); ++n) sum += static_cast<long long>(n) * bingo[n];
    return rounds > 0 ? static_cast<double>(sum) / rounds : 0;
}

DrawSimulation::DrawSimulation(SimulationRules rules, const LeftBingoMap& leftBingo)
    : rules_(std::move(rules)) {
    for (int g : rules_.groups) groupCount_ = std::max(groupCount_, g);
    balls_ = std::clamp(rules_.ranges.maxO, 0, BingoCard::kMaxNumber);
    chances_.resize(static_cast<size_t>(groupCount_ * balls_));
    for (int g = 0; g < groupCount_; ++g)
        for (int ball = 1; ball <= balls_; ++ball)
            if (const auto* row = leftBingo.find(ball + 75 * g - 1))
                chances_[static_cast<size_t>(g * balls_ + ball - 1)] = {(*row)->Times,
                                                                        (*row)->Rate};
    cards_.resize(static_cast<size_t>(std::max(rules_.boardNum, 0)));
    scored_.resize(cards_.size());
    order_.reserve(static_cast<size_t>(balls_));
}

DrawSimulation::Chances DrawSimulation::chances(int group, int ball) const {
    if (group < 0 || group >= groupCount_ || ball < 1 || ball > balls_) return {};
    return chances_[static_cast<size_t>(group * balls_ + ball - 1)];
}

SimulatedRound DrawSimulation::playRound(engine::Rng& rng,
                                         const std::function<void(const std::string&)>& debugLine) {
    int bingoCount = rules_.startBingoCount;
    SimulatedRound result;
    bool over = false;

    int group = -1;
    if (!rules_.groups.empty())
        group =
            rules_
                .groups[static_cast<size_t>(rng.range(0, static_cast<int>(rules_.groups.size())))] -
            1;
    std::fill(scored_.begin(), scored_.end(), BingoCondition{});
    for (BingoCard& card : cards_) card = BingoCard::dealForSimulation(rng, rules_.ranges);
    DrawOrder::shuffle(rng, rules_.ranges.maxO, order_);
    std::function<void(int)> onPick;
    if (debugLine) onPick = [&](int card) { debugLine("bindex=" + std::to_string(card)); };
    DrawOrder::insertLineNumbers(rng, rules_.lineCounts, cards_, rules_.ranges.maxO, order_,
                                 onPick);

    std::array<CardLine, 4> lines;
    engine::Rng local = rng;  // in registers for the balls; written back below
    for (size_t next = 0; !over;) {
        if (next >= order_.size()) break;
        const int ball = order_[next++];
        ++result.balls;
        const Chances c = chances(group, result.balls);
        // The rivals' chances and the daubs are written without branches: their outcomes are
        // as random as the draws, and mispredicted jumps would cost more than the work.
        for (int t = 0; t < c.times; ++t) {
            const int success = c.rate > local.value() ? 1 : 0;
            over |= success && bingoCount <= 1;  // takes the last bingo, or finds none left
            bingoCount -= success & (bingoCount > 0 ? 1 : 0);
        }
        over |= bingoCount <= 0;
        // The ball is daubed even when it ended the round, on the cards that hold it.
        uint32_t holders = 0;
        for (size_t k = 0; k < cards_.size(); ++k)
            holders |= (cards_[k].cellOfNumber[static_cast<size_t>(ball)] < 25 ? 1u : 0u) << k;
        for (; holders != 0; holders &= holders - 1) {
            const size_t k = static_cast<size_t>(__builtin_ctz(holders));
            BingoCard& card = cards_[k];
            const int cell = card.cellOfNumber[static_cast<size_t>(ball)];
            card.daubed |= 1u << cell;
            const int n = scoreNewLinesAt(card.daubed, cell, scored_[k], lines);
            result.bingos += n;
            bingoCount -= n;
        }
        over |= bingoCount <= 0;
    }
    rng = local;
    return result;
}
