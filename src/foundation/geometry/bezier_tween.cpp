/*
 * Samples a curve into points and sends an object along them as a tween.
 */
#include "foundation/geometry/bezier_tween.h"

namespace Quorvan {

Tween BezierTween::TweenBezier(SceneObject* transform, Vec3 startpos, Vec3 controlPos, Vec3 endPos, float time,
                               Action callback) {
    if (!transform) return {};
    // Runs before the new tween exists, so that only the older ones are stopped.
    Tween::KillAllOf(transform);
    const Tween flight = Tween::Path(*transform, BezierPath(startpos, controlPos, endPos), time).SetEase(Ease::InQuad);
    return callback ? flight.OnComplete(std::move(callback)) : flight;
}

std::vector<Vec3> BezierTween::BezierPath(Vec3 startpos, Vec3 controlPos, Vec3 endPos) {
    constexpr int kPoints = 10;
    std::vector<Vec3> path;
    BezierUtils::GetBeizerArray(path, startpos, controlPos, endPos, kPoints);
    return path;
}

}  // namespace Quorvan
