#include "round/DrawSimulation.h"

#include <algorithm>
#include <span>

#include "round/ByteLanes.h"
#include "round/DrawOrder.h"

namespace {

constexpr uint8_t kNever = 0xFF;  // a ball after every ball of a round

}  // namespace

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
    : rules_(std::move(rules)), dealer_(rules_.ranges, true) {
    for (int g : rules_.groups) groupCount_ = std::max(groupCount_, g);
    balls_ = std::clamp(rules_.ranges.maxO, 0, BingoCard::kMaxNumber);
    chances_.resize(static_cast<size_t>(groupCount_ * balls_));
    for (int g = 0; g < groupCount_; ++g)
        for (int ball = 1; ball <= balls_; ++ball)
            if (const auto* row = leftBingo.find(ball + 75 * g - 1))
                chances_[static_cast<size_t>(g * balls_ + ball - 1)] = {(*row)->Times,
                                                                        (*row)->Rate};
    // A slot for every ball a round can have, and a last group without chances for a round whose
    // group is unknown, so the balls need no bounds checks.
    rivals_.assign(static_cast<size_t>((groupCount_ + 1) * kBallSlots), Rival{});
    for (int g = 0; g < groupCount_; ++g)
        for (int ball = 1; ball <= balls_; ++ball) {
            const Chances& c = chances_[static_cast<size_t>(g * balls_ + ball - 1)];
            rivals_[static_cast<size_t>(g * kBallSlots + ball)] = {std::max(c.times, 0),
                                                                   drawsBelow(c.rate)};
        }
    cards_.resize(static_cast<size_t>(std::max(rules_.boardNum, 0)));
    // With columns that fit the room every number a round places lies within its balls, and
    // every such number is placed again each round; otherwise the places are cleared each time.
    ballsCoverNumbers_ = rules_.ranges.valid();
    ballOf_.fill(kNever);
    // The draws a round starts with are the same every round but for their values: the ball
    // group, every card's cells, the shuffle. They are made in one go.
    // (a ball group list too long for a byte bound is drawn on its own)
    if (!rules_.groups.empty() && rules_.groups.size() <= 255)
        startBounds_.push_back(static_cast<uint8_t>(rules_.groups.size()));
    for (size_t k = 0; k < cards_.size(); ++k)
        startBounds_.insert(startBounds_.end(), dealer_.bounds().begin(), dealer_.bounds().end());
    const auto shuffle = DrawOrder::shuffleBounds(rules_.ranges.maxO);
    startBounds_.insert(startBounds_.end(), shuffle.begin(), shuffle.end());
    // room for the reads past the last draws
    startDraws_.resize(startBounds_.size() + DrawOrder::kPositionsRead);
}

std::vector<BingoCard> DrawSimulation::cards() const {
    std::vector<BingoCard> out;
    for (size_t k = 0; k < cards_.size(); ++k) {
        BingoCard card;
        card.cellOfNumber.fill(BingoCard::kNoCell);
        for (int c = 0; c < 25; ++c) card.setNumber(c, cards_[k][static_cast<size_t>(c)]);
        for (size_t c = 0; c < 25; ++c)
            card.daubed |= (ballOf_[cards_[k][c]] <= lastBalls_ ? 1u : 0u) << c;
        out.push_back(card);
    }
    return out;
}

DrawSimulation::Chances DrawSimulation::chances(int group, int ball) const {
    if (group < 0 || group >= groupCount_ || ball < 1 || ball > balls_) return {};
    return chances_[static_cast<size_t>(group * balls_ + ball - 1)];
}

// The ball (from 1) of every number once the chosen numbers are moved to the front: they take
// the first balls in reverse order of choice, the rest follow in shuffled order. Only numbers of
// the order can move, so as many chosen numbers as stand in it take the front. Returns the balls
// of the round.
int DrawSimulation::placeBalls(int count) {
    const auto& chosen = front_.chosen;
    int front = front_.count;
    if (!ballsCoverNumbers_) {
        front = 0;
        for (int i = 0; i < front_.count; ++i) {
            const int n = front_.numbers[static_cast<size_t>(i)];
            front += n >= 1 && n <= count ? 1 : 0;
        }
        ballOf_.fill(kNever);
    }
    int rest = front;
    // Without branches: which numbers were chosen is as random as the draw. A chosen number's
    // mark is all ones, so it gets kNever here and its place below.
    for (int i = 0; i < count; ++i) {
        const uint8_t n = order_[static_cast<size_t>(i)];
        const auto mark = static_cast<int8_t>(chosen[n]);
        rest += 1 + mark;
        ballOf_[n] = static_cast<uint8_t>(rest | mark);
    }
    for (int i = 0; i < front; ++i)
        ballOf_[front_.numbers[static_cast<size_t>(i)]] = static_cast<uint8_t>(front - i);
    return std::min(count, kNever - 1);
}

namespace {

// The balls of one cell on 16 cards side by side.
using CellBalls = ByteLanes;
constexpr size_t kCardLanes = kByteLanes;

CellBalls later(CellBalls a, CellBalls b) {
    return a > b ? a : b;
}

CellBalls sooner(CellBalls a, CellBalls b) {
    return a < b ? a : b;
}

}  // namespace

// Every line of a card scores on a known ball: the one that daubs its last cell, as the numbers'
// places in the draw order tell. The tool checks the anti-diagonal at the daub of any cell off
// the main diagonal, so when the centre completes it, it scores at the card's next such daub.
// Up to 16 cards are worked out at once, a card to a vector lane.
void DrawSimulation::countLineBalls() {
    fillLanes(linesAt_, 0);
    for (size_t first = 0; first < cards_.size(); first += kCardLanes) {
        const size_t count = std::min(kCardLanes, cards_.size() - first);
        for (size_t k = 0; k < count; ++k)
            for (size_t c = 0; c < 25; ++c)
                cellBalls_[c * kCardLanes + k] = ballOf_[cards_[first + k][c]];
        std::array<CellBalls, 25> t;
        for (size_t c = 0; c < 25; ++c) t[c] = loadLanes<CellBalls>(&cellBalls_[c * kCardLanes]);
        std::array<CellBalls, 12> lines;
        for (size_t i = 0; i < 5; ++i) {
            lines[i] =
                later(later(later(t[5 * i], t[5 * i + 1]), later(t[5 * i + 2], t[5 * i + 3])),
                      t[5 * i + 4]);  // column i
            lines[5 + i] =
                later(later(later(t[i], t[i + 5]), later(t[i + 10], t[i + 15])), t[i + 20]);  // row
        }
        lines[10] = later(later(t[0], t[4]), later(t[20], t[24]));
        lines[11] = later(later(later(t[0], t[6]), later(t[12], t[18])), t[24]);
        const CellBalls anti = later(later(later(t[4], t[8]), later(t[12], t[16])), t[20]);
        // the card's first daub off the main diagonal after the anti-diagonal's last
        CellBalls next = CellBalls{} + kNever;
        for (size_t c = 0; c < 25; ++c)
            if (c % 6 != 0) next = sooner(next, t[c] > anti ? t[c] : CellBalls{} + kNever);
        alignas(16) std::array<uint8_t, 13 * kCardLanes> balls;
        for (size_t line = 0; line < 12; ++line) storeLanes(&balls[line * kCardLanes], lines[line]);
        storeLanes(&balls[12 * kCardLanes], t[12] == anti ? next : anti);
        for (size_t line = 0; line < 13; ++line)
            for (size_t k = 0; k < count; ++k) ++linesAt_[balls[line * kCardLanes + k]];
    }
}

// The balls in order until the room has no bingo left. A rival chance succeeds when its 24-bit
// draw is below the row's threshold. While a round runs the room has a bingo left, so the
// successes of a ball and its lines simply come off the count, which ends the round when it
// reaches 0: the rivals' last bingo, a chance that finds none left, or the player's lines.
SimulatedRound DrawSimulation::drawBalls(engine::Rng& generator, int group, int balls) {
    const int g = group >= 0 && group < groupCount_ ? group : groupCount_;
    const Rival* rivals = &rivals_[static_cast<size_t>(g * kBallSlots)];
    engine::Rng rng = generator;  // in registers for the balls; written back below
    SimulatedRound result;
    int left = rules_.startBingoCount;
    for (int ball = 1; ball <= balls; ++ball) {
        const Rival c = rivals[ball];
        int successes = 0;
        for (int t = 0; t < c.times; ++t) successes += (rng.nextU64() >> 40) < c.below ? 1 : 0;
        // The ball's lines count even when the rivals ended the round on it.
        const int lines = linesAt_[static_cast<size_t>(ball)];
        result.bingos += lines;
        result.balls = ball;
        left -= successes + lines;
        if (left <= 0) break;
    }
    generator = rng;
    return result;
}

SimulatedRound DrawSimulation::playRound(engine::Rng& rng,
                                         const std::function<void(const std::string&)>& debugLine) {
    const bool groupApart = rules_.groups.size() > 255;
    const int apart = groupApart ? rng.range(0, static_cast<int>(rules_.groups.size())) : 0;
    rng.belowEach(startBounds_, startDraws_);
    const uint8_t* drawn = startDraws_.data();
    int group = -1;
    if (!rules_.groups.empty()) group = rules_.groups[groupApart ? apart : *drawn++] - 1;
    for (CardNumbers& card : cards_) {
        dealer_.place(drawn, card);
        drawn += dealer_.bounds().size();
    }
    const int count = DrawOrder::orderFrom(drawn, rules_.ranges.maxO, order_);
    std::function<void(int)> onPick;
    if (debugLine) onPick = [&](int card) { debugLine("bindex=" + std::to_string(card)); };
    DrawOrder::chooseFrontNumbers(rng, rules_.lineCounts, cards_, rules_.ranges.maxO, front_,
                                  onPick);
    const int balls = placeBalls(count);
    countLineBalls();
    const SimulatedRound result = drawBalls(rng, group, balls);
    lastBalls_ = result.balls;
    return result;
}
