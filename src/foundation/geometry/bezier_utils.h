#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Points along quadratic Bezier curves. A list holds `segmentNum` of them: never the start, and the end last.
struct BezierUtils {
    /// Quadratic, whatever the name says: `p1` is the one control point.
    static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);

    static void GetBeizerArray(std::vector<Vec3>& list_path, Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                               int segmentNum);

    /// An arch that bulges away from `center`; its control point stands off by the chord's length over `offsetUp`.
    static std::vector<Vec3> GetBeizerArray(Vec3 startPoint, float offsetUp, Vec3 center, Vec3 endPoint,
                                            int segmentNum);
    static void GetBeizerArray(std::vector<Vec3>& list_path, Vec3 startPoint, float offsetUp, Vec3 center,
                               Vec3 endPoint, int segmentNum);
};

}  // namespace Quorvan
