#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Facing, which is a half turn about y, and measures on the ground (x-z) plane.
struct MathTool {
    static constexpr float piDivide180 = kRadiansPerDegree;

    static bool IsFacingRight(const SceneObject& t) { return t.LocalEuler().y <= 0; }
    static void FacingRight(SceneObject& t) { t.SetLocalEuler({0, 0, 0}); }
    static void FacingLeft(SceneObject& t) { t.SetLocalEuler({0, 180, 0}); }

    static Vec2 GetVector2(Vec3 a) { return {a.x, a.z}; }
    static Vec2 GetDirection(const SceneObject& a, const SceneObject& b) {
        return GetVector2(b.Position() - a.Position());
    }
    static float GetDistance(const SceneObject& a, const SceneObject& b) { return glm::length(GetDirection(a, b)); }
};

}  // namespace Quorvan
