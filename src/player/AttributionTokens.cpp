/*
 * Maps milestone names to configured tokens and sends tokens to the attribution service. An
 * unknown milestone gives an empty token, which send ignores, so the two can be chained without a
 * check.
 */
#include "player/AttributionTokens.h"

#include <array>
#include <utility>

#include "engine/host/Host.h"

std::string_view AttributionTokens::milestone(std::string_view name) {
    // Holds pointers to the token strings, so a token replaced at run time is found on the next
    // call. The view returned points into that string and is valid only until it is changed.
    const std::array<std::pair<std::string_view, const std::string*>, 11> table = {{
        {"level_2", &level2},
        {"level_4", &level4},
        {"level_5", &level5},
        {"level_7", &level7},
        {"level_10", &level10},
        {"level_12", &level12},
        {"level_15", &level15},
        {"level_20", &level20},
        {"level_25", &level25},
        {"second_city", &secondCity},
        {"video_5", &video5},
    }};
    for (const auto& [key, token] : table)
        if (key == name) return *token;
    return {};
}

void AttributionTokens::send(std::string_view token) {
    if (token.empty()) return;
    engine::Host::analytics().attributionToken(token);
}
