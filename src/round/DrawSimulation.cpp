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
}

std::vector<BingoCard> DrawSimulation::cards() const {
    std::vector<BingoCard> out;
    for (size_t k = 0; k < cards_.size(); ++k) {
        BingoCard card;
        card.cellOfNumber.fill(BingoCard::kNoCell);
        for (int c = 0; c < 25; ++c) card.setNumber(c, cards_[k][static_cast<size_t>(c)]);
        for (size_t c = 0; c < 25; ++c) card.daubed |= (times_[k][c] <= lastBalls_ ? 1u : 0u) << c;
        out.push_back(card);
    }
    return out;
}

DrawSimulation::Chances DrawSimulation::chances(int group, int ball) const {
    if (group < 0 || group >= groupCount_ || ball < 1 || ball > balls_) return {};
    return chances_[static_cast<size_t>(group * balls_ + ball - 1)];
}

namespace {

constexpr uint8_t kNever = 0xFF;  // a ball after every ball of a round

uint8_t max5(const CardNumbers& t, int a, int step) {
    uint8_t m = 0;
    for (int i = 0; i < 5; ++i) m = std::max(m, t[static_cast<size_t>(a + i * step)]);
    return m;
}

}  // namespace

// The ball (from 1) of every number once the chosen numbers are moved to the front: they take
// the first balls in reverse order of choice, the rest follow in shuffled order. Only numbers of
// the order can move, so as many chosen numbers as stand in it take the front. Returns the balls
// of the round.
int DrawSimulation::placeBalls(int count) {
    const auto& chosen = front_.chosen;
    int front = 0;
    for (int i = 0; i < front_.count; ++i) {
        const int n = front_.numbers[static_cast<size_t>(i)];
        front += n >= 1 && n <= count ? 1 : 0;
    }
    ballOf_.fill(kNever);
    int rest = front;
    // Without branches: which numbers were chosen is as random as the draw.
    for (int i = 0; i < count; ++i) {
        const uint8_t n = order_[static_cast<size_t>(i)];
        const int isChosen = chosen[n] ? 1 : 0;
        rest += 1 - isChosen;
        ballOf_[n] = static_cast<uint8_t>(rest | -isChosen);  // kNever for a chosen number
    }
    for (int i = 0; i < front; ++i)
        ballOf_[front_.numbers[static_cast<size_t>(i)]] = static_cast<uint8_t>(front - i);
    return std::min(count, kNever - 1);
}

// Every line of a card scores on a known ball: the one that daubs its last cell, as the numbers'
// places in the draw order tell. The tool checks the anti-diagonal at the daub of any cell off
// the main diagonal, so when the centre completes it, it scores at the card's next such daub.
void DrawSimulation::countLineBalls(const CardNumbers& card, CardNumbers& times) {
    for (size_t c = 0; c < 25; ++c) times[c] = ballOf_[card[c]];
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

// The balls in order until the room has no bingo left. A rival chance succeeds when its 24-bit
// draw is below the row's threshold; the chances of a ball are counted first, then applied: with
// b bingos left, s successes end the round when s >= max(b, 1) and take min(s, max(b, 0)).
SimulatedRound DrawSimulation::drawBalls(engine::Rng& generator, int group, int balls) {
    const Rival* rivals =
        group >= 0 && group < groupCount_ ? &rivals_[static_cast<size_t>(group * balls_)] : nullptr;
    const int rivalBalls = rivals ? std::min(balls, balls_) : 0;
    engine::Rng rng = generator;  // in registers for the balls; written back below
    SimulatedRound result;
    int left = rules_.startBingoCount;
    bool over = false;
    for (int ball = 1; !over && ball <= balls; ++ball) {
        int successes = 0;
        if (ball <= rivalBalls) {
            const Rival& c = rivals[ball - 1];
            for (int t = 0; t < c.times; ++t) successes += (rng.nextU64() >> 40) < c.below ? 1 : 0;
        }
        over = successes >= std::max(left, 1);
        left -= std::min(successes, std::max(left, 0));
        // The ball's lines count even when the rivals ended the round on it.
        const int lines = linesAt_[static_cast<size_t>(ball)];
        result.bingos += lines;
        left -= lines;
        over = over || left <= 0;
        result.balls = ball;
    }
    generator = rng;
    return result;
}

SimulatedRound DrawSimulation::playRound(engine::Rng& rng,
                                         const std::function<void(const std::string&)>& debugLine) {
    int group = -1;
    if (!rules_.groups.empty())
        group =
            rules_
                .groups[static_cast<size_t>(rng.range(0, static_cast<int>(rules_.groups.size())))] -
            1;
    for (CardNumbers& card : cards_) BingoCard::dealNumbersForSimulation(rng, rules_.ranges, card);
    const int count = DrawOrder::shuffle(rng, rules_.ranges.maxO, order_);
    std::function<void(int)> onPick;
    if (debugLine) onPick = [&](int card) { debugLine("bindex=" + std::to_string(card)); };
    DrawOrder::chooseFrontNumbers(rng, rules_.lineCounts, cards_, rules_.ranges.maxO, front_,
                                  onPick);
    const int balls = placeBalls(count);
    linesAt_.fill(0);
    for (size_t k = 0; k < cards_.size(); ++k) countLineBalls(cards_[k], times_[k]);
    const SimulatedRound result = drawBalls(rng, group, balls);
    lastBalls_ = result.balls;
    return result;
}
