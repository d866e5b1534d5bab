/*
 * Samples quadratic curves into lists of points; the arch versions only work out a control point
 * and leave the sampling to the first `GetBeizerArray`.
 */
#include "foundation/geometry/bezier_utils.h"

namespace Quorvan {

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    const float rest = 1 - t;
    // The weights add up to 1: at `t` = 0.5 they are 0.25, 0.5 and 0.25.
    return rest * rest * p0 + 2 * t * rest * p1 + t * t * p2;
}

void BezierUtils::GetBeizerArray(std::vector<Vec3>& list_path, Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint,
                                 int segmentNum) {
    list_path.clear();
    // Four segments give `t` = 0.25, 0.5, 0.75 and 1; zero or fewer leave the list empty.
    for (int i = 1; i <= segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
        list_path.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    }
}

void BezierUtils::GetBeizerArray(std::vector<Vec3>& list_path, Vec3 startPoint, float offsetUp, Vec3 center,
                                 Vec3 endPoint, int segmentNum) {
    const Vec3 middle = (startPoint + endPoint) / 2.f;
    // A chord of 10 with `offsetUp` 2 puts the control point 5 from the middle, and at `t` = 0.5
    // the curve passes at half that, 2.5. A larger `offsetUp` gives a flatter arch.
    const Vec3 control = middle + Normalized(middle - center) * (glm::distance(startPoint, endPoint) / offsetUp);
    GetBeizerArray(list_path, startPoint, control, endPoint, segmentNum);
}

std::vector<Vec3> BezierUtils::GetBeizerArray(Vec3 startPoint, float offsetUp, Vec3 center, Vec3 endPoint,
                                              int segmentNum) {
    std::vector<Vec3> path;
    GetBeizerArray(path, startPoint, offsetUp, center, endPoint, segmentNum);
    return path;
}

}  // namespace Quorvan
