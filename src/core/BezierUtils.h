#pragma once

#include <vector>

#include "engine/base/Math.h"

// Points along a quadratic curve (start, one control point, end). Kept for effects that
// move things along a curve.
class BezierUtils {
  public:
    // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2. Quadratic, whatever the name says.
    static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1,
                                                  engine::Vec3 p2);
    // segmentNum points at t = 1/n, 2/n, ... 1: the start point is left out, the end point is
    // the last entry. Empty when segmentNum is below 1.
    static std::vector<engine::Vec3> GetBeizerList(engine::Vec3 startPoint,
                                                   engine::Vec3 controlPoint, engine::Vec3 endPoint,
                                                   int segmentNum);
};
