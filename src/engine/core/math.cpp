/*
 * Turns vectors and converts between Euler angles and quaternions. `FromEuler` and `ToEuler` rest
 * on the same order of axes, so a change to one must be matched in the other.
 */
#include "engine/core/math.h"

#include <glm/mat3x3.hpp>

namespace engine {
namespace {

/// Into [0, 360), with rounding noise around a whole turn read as 0.
float WrappedDegrees(float radians) {
    constexpr float kNoise = 1e-3f;
    const float degrees = radians * kDegreesPerRadian;
    if (std::abs(degrees) < kNoise) return 0;
    // The angles come from `asin` and `atan2`, so one added turn is enough: -90 becomes 270.
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

Vec2 Turned(Vec2 v, float degrees) {
    const float sine = std::sin(degrees * kRadiansPerDegree);
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec3 Turned(Vec3 v, float degrees) {
    return ToVec3(Turned(ToVec2(v), degrees), v.z);
}

float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kDegreesPerRadian;
}

Quat RotationAbout(Vec3 axis, float degrees) {
    return glm::angleAxis(degrees * kRadiansPerDegree, Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const float halfTurn = degrees.z * kRadiansPerDegree / 2;
    const Quat aboutZ(std::cos(halfTurn), 0, 0, std::sin(halfTurn));
    if (degrees.x == 0 && degrees.y == 0) return aboutZ;
    // Quaternion products act from right to left, so the turn about z comes first.
    return RotationAbout({0, 1, 0}, degrees.y) * RotationAbout({1, 0, 0}, degrees.x) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where `asin` would give NaN.
    const float sineX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = WrappedDegrees(std::asin(sineX));
    const bool axesLineUp = std::abs(sineX) > 0.99999f;
    // With x near 90 or -90 degrees, y and z turn about the same line and only their combination
    // can be read. It all goes to y: (90, 30, 10) comes back as (90, 20, 0).
    if (axesLineUp) return {x, WrappedDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {x, WrappedDegrees(std::atan2(m[2][0], m[2][2])), WrappedDegrees(std::atan2(m[0][1], m[1][1]))};
}

}  // namespace engine
