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

// How many of the generator's 2^24 fraction steps fall below rate: a chance succeeds exactly
// when its 24-bit draw is below that, which spares the conversion to a fraction per draw.
uint32_t DrawSimulation::drawsBelow(float rate) {
    uint32_t lo = 0, hi = 1u << 24;  // the first step whose fraction is not below rate
    while (lo < hi) {
        const uint32_t mid = lo + (hi - lo) / 2;
        if (rate > engine::Rng::fractionOf(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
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
    rivals_.reserve(chances_.size());
    for (const Chances& c : chances_) rivals_.push_back({c.times, drawsBelow(c.rate)});
    cards_.resize(static_cast<size_t>(std::max(rules_.boardNum, 0)));
    times_.resize(cards_.size());
    order_.reserve(static_cast<size_t>(balls_));
}

DrawSimulation::Chances DrawSimulation::chances(int group, int ball) const {
    if (group < 0 || group >= groupCount_ || ball < 1 || ball > balls_) return {};
    return chances_[static_cast<size_t>(group * balls_ + ball - 1)];
}

namespace {

constexpr uint8_t kNever = 0xFF;  // a ball after every ball of a round

uint8_t max5(const std::array<uint8_t, 25>& t, int a, int step) {
    uint8_t m = 0;
    for (int i = 0; i < 5; ++i) m = std::max(m, t[static_cast<size_t>(a + i * step)]);
    return m;
}

}  // namespace

// Every line of a card scores on a known ball: the one that daubs its last cell, as the numbers'
// places in the draw order tell. The tool checks the anti-diagonal at the daub of any cell off
// the main diagonal, so when the centre completes it, it scores at the card's next such daub.
void DrawSimulation::countLineBalls(const BingoCard& card, std::array<uint8_t, 25>& times) {
    for (size_t c = 0; c < 25; ++c) times[c] = ballOf_[card.numbers[c]];
    for (int i = 0; i < 5; ++i) {
        ++linesAt_[max5(times, 5 * i, 1)];  // column i
        ++linesAt_[max5(times, i, 5)];      // row i
    }
    ++linesAt_[std::max(std::max(times[0], times[4]), std::max(times[20], times[24]))];
    ++linesAt_[max5(times, 0, 6)];
    const uint8_t anti = max5(times, 4, 4);
    uint8_t at = anti;
    if (times[12] == anti) {
        at = kNever;
        for (size_t c = 0; c < 25; ++c) {
            const bool offMain = c % 6 != 0;  // col != row
            const uint8_t t = times[c];
            at = offMain && t > anti && t < at ? t : at;
        }
    }
    ++linesAt_[at];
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
    for (BingoCard& card : cards_) card = BingoCard::dealForSimulation(rng, rules_.ranges);
    DrawOrder::shuffle(rng, rules_.ranges.maxO, order_);
    std::function<void(int)> onPick;
    if (debugLine) onPick = [&](int card) { debugLine("bindex=" + std::to_string(card)); };
    DrawOrder::insertLineNumbers(rng, rules_.lineCounts, cards_, rules_.ranges.maxO, order_,
                                 onPick);

    ballOf_.fill(kNever);
    const size_t balls = std::min<size_t>(order_.size(), kNever - 1);
    for (size_t i = 0; i < balls; ++i)
        ballOf_[static_cast<uint8_t>(order_[i])] = static_cast<uint8_t>(i + 1);
    linesAt_.fill(0);
    for (size_t k = 0; k < cards_.size(); ++k) countLineBalls(cards_[k], times_[k]);

    const Rival* rivals =
        group >= 0 && group < groupCount_ ? &rivals_[static_cast<size_t>(group * balls_)] : nullptr;
    engine::Rng local = rng;  // in registers for the balls; written back below
    // The rivals' chances are written without branches: their outcomes are as random as the
    // draws, and mispredicted jumps would cost more than the work.
    for (size_t ball = 1; !over && ball <= balls; ++ball) {
        ++result.balls;
        const Rival c = rivals && ball <= static_cast<size_t>(balls_) ? rivals[ball - 1] : Rival{};
        for (int t = 0; t < c.times; ++t) {
            const int success = (local.nextU64() >> 40) < c.below ? 1 : 0;
            over |= success && bingoCount <= 1;  // takes the last bingo, or finds none left
            bingoCount -= success & (bingoCount > 0 ? 1 : 0);
        }
        // The ball's lines count even when the rivals ended the round on it.
        const int n = linesAt_[ball];
        result.bingos += n;
        bingoCount -= n;
        over |= bingoCount <= 0;
    }
    rng = local;
    for (size_t k = 0; k < cards_.size(); ++k) {
        uint32_t daubed = 0;
        for (size_t c = 0; c < 25; ++c) daubed |= (times_[k][c] <= result.balls ? 1u : 0u) << c;
        cards_[k].daubed = daubed;
    }
    return result;
}
