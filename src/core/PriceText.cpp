#include "core/PriceText.h"

#include "engine/base/Log.h"

namespace {

// No offer of the game costs more than this; a larger number is a broken table row.
constexpr int kMaxCents = 100000 * 100;

}  // namespace

std::string priceNumber(int cents) {
    if (cents < 0 || cents > kMaxCents) {
        engine::Log::error("an offer priced " + std::to_string(cents) +
                           " cents is shown without price");
        return {};
    }
    std::string out = std::to_string(cents / 100);
    const int rest = cents % 100;
    if (rest == 0) return out;
    out += '.';
    out += static_cast<char>('0' + rest / 10);
    if (rest % 10 != 0) out += static_cast<char>('0' + rest % 10);
    return out;
}

std::string dollarPrice(int cents) {
    std::string number = priceNumber(cents);
    return number.empty() ? number : "$" + number;
}
