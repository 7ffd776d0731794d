#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A Catmull-Rom curve through waypoints, flattened into `resolution` straight pieces per span
// and walked by length. The ends repeat their waypoint as the outer control point.
class CatmullRomPath {
  public:
    void build(const std::vector<Vec3>& waypoints, int resolution);
    // The point at fraction f of the length: the first waypoint at 0, the last at 1.
    Vec3 at(float f) const;
    float length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

  private:
    std::vector<Vec3> points_;
    std::vector<float> cumulative_;  // length from the start to each point
};

}  // namespace engine
