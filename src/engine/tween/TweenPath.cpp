/*
 * Turns waypoints into a polyline with running lengths, so that a fraction of the whole length can
 * be found by binary search. build fills both arrays together, one length per point, and must run
 * before at gives anything useful; with no waypoints they stay empty and the length is 0.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

namespace {

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the bend.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
           0.5f;
}

}  // namespace

void CatmullRomPath::build(const std::vector<Vec3>& waypoints, int resolution) {
    points_.clear();
    cumulative_.clear();
    // Repeated waypoints would make spans of no length.
    std::vector<Vec3> w;
    for (Vec3 p : waypoints)
        if (w.empty() || !(w.back() == p)) w.push_back(p);
    if (w.empty()) return;
    resolution = std::max(1, resolution);
    // Each span adds resolution points, so three distinct waypoints at resolution 4 give 1 + 2 * 4
    // = 9.
    points_.push_back(w[0]);
    const size_t last = w.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        Vec3 p0 = w[i == 0 ? 0 : i - 1], p1 = w[i], p2 = w[i + 1], p3 = w[std::min(i + 2, last)];
        for (int s = 1; s < resolution; ++s)
            points_.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(s) / resolution));
        points_.push_back(p2);  // exactly through the waypoint
    }
    cumulative_.resize(points_.size());
    cumulative_[0] = 0;
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + (points_[i] - points_[i - 1]).length();
}

Vec3 CatmullRomPath::at(float f) const {
    if (points_.empty()) return {};
    if (f <= 0 || points_.size() == 1) return points_.front();
    if (f >= 1) return points_.back();
    float d = f * length();
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    // With lengths 0, 3, 10 and f = 0.5, d is 5, i is 2 and u is (5 - 3) / 7. The clamp keeps both
    // i - 1 and i in range if rounding puts d at the very end.
    size_t i = std::clamp<size_t>(it - cumulative_.begin(), 1, points_.size() - 1);
    float piece = cumulative_[i] - cumulative_[i - 1];
    float u = piece > 0 ? (d - cumulative_[i - 1]) / piece : 1;
    return lerp(points_[i - 1], points_[i], u);
}

}  // namespace engine
