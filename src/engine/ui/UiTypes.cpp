/*
 * Turns template text into enum indices, and text anchors into fractions of a rectangle.
 */
#include "engine/ui/UiTypes.h"

#include <array>

namespace engine {

bool parseNamedEnum(std::string_view text, std::span<const std::string_view> names, int& out,
                    std::string* error) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == text) {
            out = static_cast<int>(i);
            return true;
        }
    // The number parser's own message goes to ignored, so a failure reports the list of known
    // names instead. out is written on success alone.
    long long index = 0;
    std::string ignored;
    if (parseFieldInt(text, index, &ignored) && index >= 0 &&
        index < static_cast<long long>(names.size())) {
        out = static_cast<int>(index);
        return true;
    }
    if (error) {
        std::string known;
        for (auto n : names) {
            if (!known.empty()) known += ", ";
            known += n;
        }
        std::string msg = "\"";
        msg.append(text);
        msg.append("\" is none of ");
        msg.append(known);
        *error = std::move(msg);
    }
    return false;
}

std::span<const std::string_view> enumNames(TextAnchor) {
    // The order must follow the enum, because the position found here is cast to its value. Static
    // storage keeps the returned span valid.
    static constexpr std::array<std::string_view, 9> names = {
        "UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
        "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
    return names;
}

Vec2 anchorFraction(TextAnchor a) {
    int i = static_cast<int>(a);
    // The enum runs row by row from the top: MiddleRight is 5, so 5 % 3 = 2 gives x 1 and 5 / 3 =
    // 1 gives y 0.5.
    return {(i % 3) * 0.5f, 1.f - (i / 3) * 0.5f};
}

}  // namespace engine
