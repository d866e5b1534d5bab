#pragma once

#include "engine/timing/tween.h"
#include "foundation/geometry/bezier_utils.h"

namespace Quorvan {

/// Flies an object along a quadratic Bezier curve.
struct BezierTween {
    /// Takes the place of the object's other tweens, and gathers speed as it goes. With no object it is empty.
    static Tween TweenBezier(SceneObject* transform, Vec3 startpos, Vec3 controlPos, Vec3 endPos, float time,
                             Action callback = {});

    /// Ten points: not the start, and the end last.
    static std::vector<Vec3> BezierPath(Vec3 startpos, Vec3 controlPos, Vec3 endPos);
    static Vec3 Bezier(Vec3 startpos, Vec3 controlPos, Vec3 endPos, float t) {
        return BezierUtils::CalculateCubicBezierPoint(t, startpos, controlPos, endPos);
    }
};

}  // namespace Quorvan
