#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number text as the "en-US" culture writes and reads it, whatever the machine locale is.
namespace engine::culture {

std::string formatInt(int64_t v);      // "1234", "-5"
std::string formatGrouped(int64_t v);  // "1,234,567"
// Shortest text that reads back to the same value: "0.5", "12", "4.99"; scientific notation
// ("1E+15", "1E-05") only for very large or very small magnitudes. Non-finite values give
// "NaN", "Infinity" and "-Infinity".
std::string formatFloat(double v);
std::string formatFloat(float v);  // shortest for the float itself: 4.99f gives "4.99"

// Blanks around the number and one leading sign are accepted; an empty text, junk, a decimal
// point (for the integer forms) or a value out of range fails and leaves `out` untouched.
bool parseInt(std::string_view s, int32_t& out);
bool parseInt64(std::string_view s, int64_t& out);
// Accepts "1", "1.5", "-0.25", ".5", "1e3"; rejects "inf", "nan", hex and out-of-range values.
bool parseFloat(std::string_view s, float& out);
bool parseDouble(std::string_view s, double& out);

}  // namespace engine::culture
