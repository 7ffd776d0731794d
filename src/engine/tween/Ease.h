#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Easing curves of the usual (Penner) set; Back overshoots by 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when no ease is named.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The curve at t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1, so tweens land on
// their end values.
float evaluateEase(Ease ease, float t);

// "OutBack" and the like, as the enumerator is spelled; nullopt for an unknown name.
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);

}  // namespace engine
