/*
 * Maps tween progress to eased progress and converts between curves and their names. evaluateEase
 * settles both ends itself, then picks a helper; the helpers therefore need to be right only
 * strictly between 0 and 1. Most Out curves are the In curve mirrored through 1 - f(1 - t), and
 * most InOut curves are built by inOut from the In half. Nothing here keeps state, so a curve
 * gives the same value for the same t.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kBack = 1.70158f;
// About 2.595: the in-out form has its own, larger overshoot constant, which is why inOutBack
// doesn't go through inOut.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPiF = 3.14159265358979323846f;

// Four parabolas with n = d * d, so each arc meets the next at 1. The second, for example, is
// centred on 1.5 / d at height 0.75 and reaches 0.25 + 0.75 = 1 at both its edges.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Runs the In curve at double speed and half height, then its mirror image. With a square, t =
// 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
float inOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float inPow(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

float outPow(float t, int n) {
    return 1 - inPow(1 - t, n);
}

float inSine(float t) {
    return 1 - std::cos(t * kPiF / 2);
}
// Gives 2^-10, about 0.001, at t = 0 rather than 0; evaluateEase's early return hides that step.
float inExpo(float t) {
    return std::exp2(10 * t - 10);
}
float inCirc(float t) {
    // The max keeps a rounding error near t = 1 from handing sqrt a negative number, which would
    // yield NaN.
    return 1 - std::sqrt(std::max(0.f, 1 - t * t));
}
// Dips below 0 before rising: t = 0.5 gives about -0.088. Callers must accept values outside 0 to
// 1.
float inBack(float t) {
    return (kBack + 1) * t * t * t - kBack * t * t;
}
float inBounce(float t) {
    return 1 - outBounce(1 - t);
}

float inElastic(float t) {
    constexpr float c = 2 * kPiF / 3;
    return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * c);
}

float outElastic(float t) {
    constexpr float c = 2 * kPiF / 3;
    return std::exp2(-10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
}

// Both halves meet at 0.5: at t = 0.5 the sine is -1 and each power of two is 1.
float inOutElastic(float t) {
    constexpr float c = 2 * kPiF / 4.5f;
    float s = std::sin((20 * t - 11.125f) * c);
    return t < 0.5f ? -(std::exp2(20 * t - 10) * s) / 2 : std::exp2(-20 * t + 10) * s / 2 + 1;
}

float inOutBack(float t) {
    constexpr float c = kBackInOut;
    if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
    float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

// Both lookups search this table linearly, so order is free. The size must match the entries: a
// spare slot would pair Linear with an empty name.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float evaluateEase(Ease ease, float t) {
    // Written as a negation so that a NaN also returns 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return std::sin(t * kPiF / 2);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1) / 2;
        case Ease::InQuad:
            return inPow(t, 2);
        case Ease::OutQuad:
            return outPow(t, 2);
        case Ease::InOutQuad:
            return inOut(t, [](float x) { return inPow(x, 2); });
        case Ease::InCubic:
            return inPow(t, 3);
        case Ease::OutCubic:
            return outPow(t, 3);
        case Ease::InOutCubic:
            return inOut(t, [](float x) { return inPow(x, 3); });
        case Ease::InQuart:
            return inPow(t, 4);
        case Ease::OutQuart:
            return outPow(t, 4);
        case Ease::InOutQuart:
            return inOut(t, [](float x) { return inPow(x, 4); });
        case Ease::InQuint:
            return inPow(t, 5);
        case Ease::OutQuint:
            return outPow(t, 5);
        case Ease::InOutQuint:
            return inOut(t, [](float x) { return inPow(x, 5); });
        case Ease::InExpo:
            return inExpo(t);
        case Ease::OutExpo:
            return 1 - inExpo(1 - t);
        case Ease::InOutExpo:
            return inOut(t, inExpo);
        case Ease::InCirc:
            return inCirc(t);
        case Ease::OutCirc:
            return 1 - inCirc(1 - t);
        case Ease::InOutCirc:
            return inOut(t, inCirc);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outElastic(t);
        case Ease::InOutElastic:
            return inOutElastic(t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(1 - t);
        case Ease::InOutBack:
            return inOutBack(t);
        case Ease::InBounce:
            return inBounce(t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return inOut(t, inBounce);
    }
    // Reached only by a value that is none of the enumerators; it is then treated as linear.
    return t;
}

// The match is exact, including case: "outquad" gives nullopt.
std::optional<Ease> easeFromName(std::string_view name) {
    for (auto& [e, n] : kNames)
        if (n == name) return e;
    return std::nullopt;
}

std::string_view easeName(Ease ease) {
    for (auto& [e, n] : kNames)
        if (e == ease) return n;
    return "Linear";
}

}  // namespace engine
