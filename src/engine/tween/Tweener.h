#pragma once

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// The types a value tween can animate.
template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

namespace tweenmath {

inline float mix(float a, float b, float t) {
    return lerp(a, b, t);
}
inline int mix(int a, int b, float t) {
    return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline Vec2 mix(Vec2 a, Vec2 b, float t) {
    return lerp(a, b, t);
}
inline Vec3 mix(Vec3 a, Vec3 b, float t) {
    return lerp(a, b, t);
}
inline Color mix(Color a, Color b, float t) {
    return lerp(a, b, t);
}

inline float add(float a, float b) {
    return a + b;
}
inline int add(int a, int b) {
    return a + b;
}
inline Vec2 add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

}  // namespace tweenmath

// A tween of one value read and written through a getter and a setter. The start value is
// read when the tween first runs (after its delay), so chained tweens start where the last
// one left the property.
template <Tweenable T>
class Tweener : public TweenCore {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter get, Setter set, T end, double seconds)
        : get_(std::move(get)), set_(std::move(set)), endSetting_(end) {
        duration = seconds > 0 ? seconds : 0;
    }

    bool setRelative(bool relative) override {
        if (started() || from_) return false;
        relative_ = relative;
        return true;
    }

    // Jumps to the given value now and tweens back to the present one.
    bool makeFrom() override {
        if (started() || from_ || !targetsAlive()) return false;
        T now = get_();
        start_ = relative_ ? tweenmath::add(now, endSetting_) : endSetting_;
        end_ = now;
        from_ = true;
        set_(start_);
        return true;
    }

    T valueAt(int loop, double t) const {
        if (loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
        float e = evaluateEase(ease, static_cast<float>(t));
        if (loopType == LoopType::Incremental && loop > 0)
            return tweenmath::mix(start_, end_, e + static_cast<float>(loop));
        if (e == 1.f) return end_;
        if (e == 0.f) return start_;
        return tweenmath::mix(start_, end_, e);
    }

  protected:
    void startup() override {
        if (from_) return;
        start_ = get_();
        end_ = relative_ ? tweenmath::add(start_, endSetting_) : endSetting_;
    }

    void apply(int loop, double t, bool, bool) override {
        if (!targetsAlive()) {
            kill();
            return;
        }
        set_(valueAt(loop, t));
    }

  private:
    Getter get_;
    Setter set_;
    T endSetting_;
    T start_{}, end_{};
    bool relative_ = false, from_ = false;
};

}  // namespace engine
