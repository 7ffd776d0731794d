/*
 * Samples a one-control-point curve at equal steps of t, which are not equal distances along the
 * curve.
 */
#include "core/BezierUtils.h"

using engine::Vec3;

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    // The three weights sum to 1; at t = 0.5 they are 0.25, 0.5 and 0.25.
    float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                             int segmentNum) {
    std::vector<Vec3> points;
    if (segmentNum < 1) return points;
    points.reserve(static_cast<size_t>(segmentNum));
    for (int i = 1; i <= segmentNum; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
    return points;
}
