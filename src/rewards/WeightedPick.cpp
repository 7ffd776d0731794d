/*
 * Maps a roll to a row by walking the running sum of the positive weights; draw() rolls against
 * that same sum.
 */
#include "rewards/WeightedPick.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"

int64_t WeightedPick::total(std::span<const int> weights) {
    int64_t sum = 0;
    for (int w : weights)
        if (w > 0) sum += w;
    return sum;
}

int WeightedPick::rowOf(std::span<const int> weights, int64_t r) {
    if (r < 0) return -1;
    int64_t before = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        // Weights {2, 0, 3}: rolls 0 and 1 give row 0, rolls 2 to 4 give row 2.
        if (r < before + weights[i]) return static_cast<int>(i);
        before += weights[i];
    }
    return -1;
}

int WeightedPick::draw(std::span<const int> weights, engine::Rng& rng, std::string_view table) {
    const int64_t sum = total(weights);
    // The sum is cast to int below, so one beyond int is refused too.
    if (sum <= 0 || sum > std::numeric_limits<int>::max()) {
        engine::Log::warning(std::string(table) + ": the weights sum to " + std::to_string(sum) +
                             ", nothing is drawn");
        return -1;
    }
    return rowOf(weights, rng.range(0, static_cast<int>(sum)));
}
