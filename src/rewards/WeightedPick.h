#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Random.h"

// Draws by integer weights: with W the sum of the weights and r uniform in [0, W), the row is
// the first i with S <= r < S + weight(i), S the sum of the weights before row i. A weight of 0
// or less is never drawn.
class WeightedPick {
  public:
    // The row that roll r (0 <= r < total()) falls in; -1 outside that range.
    static int rowOf(std::span<const int> weights, int64_t r);
    // The sum of the positive weights.
    static int64_t total(std::span<const int> weights);
    // A row drawn with rng; -1 with a log line naming `table` when the weights sum to 0 (there
    // is nothing to draw).
    static int draw(std::span<const int> weights, engine::Rng& rng, std::string_view table);
};
