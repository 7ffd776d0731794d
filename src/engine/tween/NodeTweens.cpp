/*
 * Builds the tweens that move, scale, turn and shake a node or send it along a path. Plain
 * property changes go through to<T>, with a getter and setter that capture the node. Shakes and
 * paths need their own interpolation, so they create a TweenCore subclass and hand it to adopt
 * together with the node. Those subclasses read the node's value in startup and write it in apply,
 * so startup has to run first. The captured node pointers don't own the node, which is why both
 * apply methods check targetsAlive before touching it.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Random.h"
#include "engine/tween/TweenPath.h"

namespace engine::Tweens {

namespace {

Vec3 withX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
Vec3 withY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

// Shared by moveLocal and moveBy, which differ only in whether end is taken as a position or as an
// offset.
Tween localPositionTo(Node* n, Vec3 end, float duration) {
    return to<Vec3>(
        n, [n] { return n->localPosition(); }, [n](Vec3 v) { n->setLocalPosition(v); }, end,
        duration);
}

// Moves through offsets from the value found at the start: offsets_[0] and the last are zero,
// so the tween leaves from and comes back to exactly that value.
template <class T>
class KeyframeTweener : public TweenCore {
  public:
    // offsets needs at least two entries, since apply subtracts 2 from its unsigned size. The
    // shakes pass swings + 1 entries, so three or more.
    KeyframeTweener(Getter<T> get, Setter<T> set, std::vector<T> offsets, double seconds)
        : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)) {
        duration = seconds > 0 ? seconds : 0;
        ease = Ease::Linear;
    }

  protected:
    void startup() override { start_ = get_(); }
    void apply(int loop, double t, bool, bool) override {
        // Must come before the setter, which would otherwise write through a pointer to a
        // destroyed node.
        if (!targetsAlive()) {
            kill();
            return;
        }
        // Odd loops run backwards: t = 0.2 becomes 0.8. Flipping before the ease makes the way
        // back retrace the same curve.
        if (loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
        // Back and Elastic curves leave 0 to 1, which would index outside offsets_, so the
        // overshoot is cut off here.
        float e = std::clamp(evaluateEase(ease, static_cast<float>(t)), 0.f, 1.f);
        float k = e * static_cast<float>(offsets_.size() - 1);
        // k counts segments: with 11 offsets, e = 0.25 gives k = 2.5, halfway between entries 2
        // and 3. The min keeps i + 1 inside the list when e is 1.
        size_t i = std::min(static_cast<size_t>(k), offsets_.size() - 2);
        T offset = e >= 1 ? offsets_.back() : lerp(offsets_[i], offsets_[i + 1], k - i);
        set_(start_ + offset);
    }

  private:
    Getter<T> get_;
    Setter<T> set_;
    std::vector<T> offsets_;
    T start_{};
};

// Truncates, so 0.5 seconds at 10 per second gives 5. The floor of 2 leaves at least one displaced
// offset and keeps the divisor in swingScale above zero.
int swingCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// For i from 1 to swings - 1. With 5 swings the fading factors are 1, 0.75, 0.5 and 0.25; the
// closing zero offset finishes the fade.
float swingScale(int i, int swings, bool fadeOut) {
    return fadeOut ? 1.f - static_cast<float>(i - 1) / static_cast<float>(swings - 1) : 1.f;
}

class PathTweener : public TweenCore {
  public:
    PathTweener(Node* n, std::vector<Vec3> points, double seconds, int resolution)
        : node_(n), points_(std::move(points)), resolution_(resolution) {
        duration = seconds > 0 ? seconds : 0;
    }

  protected:
    // The curve is built here and not in the constructor, so it begins where the node is at the
    // start, even if it moved after the tween was created.
    void startup() override {
        std::vector<Vec3> w{node_->position()};
        w.insert(w.end(), points_.begin(), points_.end());
        path_.build(w, resolution_);
    }
    void apply(int loop, double t, bool, bool) override {
        if (!targetsAlive()) {
            kill();
            return;
        }
        if (loopType == LoopType::Yoyo && (loop & 1)) t = 1 - t;
        // The eased value is passed on unclamped, unlike in KeyframeTweener, so an overshooting
        // ease asks the path for a position outside 0 to 1.
        node_->setPosition(path_.at(evaluateEase(ease, static_cast<float>(t))));
    }

  private:
    Node* node_;  // the target: applied only while alive
    std::vector<Vec3> points_;
    int resolution_;
    CatmullRomPath path_;
};

}  // namespace

Tween moveLocal(Node* node, Vec3 end, float duration) {
    return localPositionTo(node, end, duration);
}

// The setter reads the position again at every step and replaces only x. A moveLocalY can
// therefore run on the same node at the same time, whereas moveLocal writes all three axes.
Tween moveLocalX(Node* n, float x, float duration) {
    return to<float>(
        n, [n] { return n->localPosition().x; },
        [n](float v) { n->setLocalPosition(withX(n->localPosition(), v)); }, x, duration);
}

Tween moveLocalY(Node* n, float y, float duration) {
    return to<float>(
        n, [n] { return n->localPosition().y; },
        [n](float v) { n->setLocalPosition(withY(n->localPosition(), v)); }, y, duration);
}

Tween moveBy(Node* node, Vec3 offset, float duration) {
    return localPositionTo(node, offset, duration).setRelative();
}

Tween move(Node* n, Vec3 worldEnd, float duration) {
    return to<Vec3>(
        n, [n] { return n->position(); }, [n](Vec3 v) { n->setPosition(v); }, worldEnd, duration);
}

// As moveLocalX, but the other two axes are read and written back in world space.
Tween moveX(Node* n, float worldX, float duration) {
    return to<float>(
        n, [n] { return n->position().x; },
        [n](float v) { n->setPosition(withX(n->position(), v)); }, worldX, duration);
}

Tween moveY(Node* n, float worldY, float duration) {
    return to<float>(
        n, [n] { return n->position().y; },
        [n](float v) { n->setPosition(withY(n->position(), v)); }, worldY, duration);
}

Tween scale(Node* n, Vec3 end, float duration) {
    return to<Vec3>(
        n, [n] { return n->localScale(); }, [n](Vec3 v) { n->setLocalScale(v); }, end, duration);
}

Tween scale(Node* node, float uniform, float duration) {
    return scale(node, Vec3{uniform, uniform, uniform}, duration);
}

Tween scaleX(Node* n, float x, float duration) {
    return to<float>(
        n, [n] { return n->localScale().x; },
        [n](float v) { n->setLocalScale(withX(n->localScale(), v)); }, x, duration);
}

Tween scaleY(Node* n, float y, float duration) {
    return to<float>(
        n, [n] { return n->localScale().y; },
        [n](float v) { n->setLocalScale(withY(n->localScale(), v)); }, y, duration);
}

Tween rotateZ(Node* n, float degrees, float duration) {
    return to<float>(
        n, [n] { return n->localRotationZ(); }, [n](float v) { n->setLocalRotationZ(v); }, degrees,
        duration);
}

Tween rotateBy(Node* node, float degrees, float duration) {
    return rotateZ(node, degrees, duration).setRelative();
}

// The random offsets are drawn now, at creation, while the position they are added to is read at
// startup. Repeated loops therefore replay the same swings.
Tween shakePosition(Node* n, float duration, Vec2 strength, int vibrato, float randomness,
                    bool fadeOut) {
    const int swings = swingCount(duration, vibrato);
    randomness = std::clamp(randomness, 0.f, 180.f);
    std::vector<Vec3> offsets{Vec3{}};
    float angle = Random::range(0.f, 360.f);
    for (int i = 1; i < swings; ++i) {
        // Each swing points roughly opposite to the last. With randomness 0, a first angle of 30
        // is followed by 210 and 390, so the node swings along a single line.
        if (i > 1) angle += 180 + Random::range(-randomness, randomness);
        float s = swingScale(i, swings, fadeOut);
        float rad = angle * kDeg2Rad;
        offsets.push_back({std::cos(rad) * strength.x * s, std::sin(rad) * strength.y * s, 0});
    }
    // Returning to a zero offset is what puts the node back exactly where it started.
    offsets.push_back(Vec3{});
    return adopt(std::make_shared<KeyframeTweener<Vec3>>([n] { return n->localPosition(); },
                                                         [n](Vec3 v) { n->setLocalPosition(v); },
                                                         std::move(offsets), duration),
                 n);
}

Tween shakePosition(Node* node, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    return shakePosition(node, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

Tween shakeRotation(Node* n, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    const int swings = swingCount(duration, vibrato);
    const float spread = std::clamp(randomness, 0.f, 90.f) / 90.f;
    std::vector<float> offsets{0.f};
    float sign = Random::value() < 0.5f ? -1.f : 1.f;
    for (int i = 1; i < swings; ++i, sign = -sign) {
        // At randomness 45 the spread is 0.5, so a strength of 90 gives swings between 45 and 90
        // degrees before fading.
        float reach = 1.f - spread * Random::value();
        offsets.push_back(sign * strength * reach * swingScale(i, swings, fadeOut));
    }
    offsets.push_back(0.f);
    return adopt(std::make_shared<KeyframeTweener<float>>([n] { return n->localRotationZ(); },
                                                          [n](float v) { n->setLocalRotationZ(v); },
                                                          std::move(offsets), duration),
                 n);
}

// The points are only stored here; the node's own position is put in front of them at startup.
Tween path(Node* node, std::vector<Vec3> worldPoints, float duration, int resolution) {
    return adopt(std::make_shared<PathTweener>(node, std::move(worldPoints), duration, resolution),
                 node);
}

}  // namespace engine::Tweens
