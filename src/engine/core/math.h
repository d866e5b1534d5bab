#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace engine {

// The build defines GLM_FORCE_CTOR_INIT, so these start at zero (or identity) when left alone.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;

/// An upright rectangle; y grows upwards.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline Vec2 ToVec2(Vec3 v) {
    return {v.x, v.y};
}
inline Vec3 ToVec3(Vec2 v, float z = 0) {
    return {v.x, v.y, z};
}

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Blends from `a` to `b`; `t` is not clamped.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class V>
float LengthSquared(const V& v) {
    return glm::dot(v, v);
}

template <class V>
float DistanceSquared(const V& a, const V& b) {
    return LengthSquared(a - b);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class V>
V Normalized(const V& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : V(0);
}

/// A step of at most `maxDistance` from `from`, never past `to`.
template <class V>
V MoveTowards(const V& from, const V& to, float maxDistance) {
    const float distance = glm::length(to - from);
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

/// `v` turned counter-clockwise about the z axis.
Vec2 Turned(Vec2 v, float degrees);
Vec3 Turned(Vec3 v, float degrees);

/// The direction of `v` in degrees, counter-clockwise from the x axis, in [-180, 180].
float AngleOf(Vec2 v);

Quat RotationAbout(Vec3 axis, float degrees);

/// Euler angles are degrees, applied in the order z, x, y.
Quat FromEuler(Vec3 degrees);

/// Reads back in [0, 360), with a half turn about y as (0, 180, z).
Vec3 ToEuler(Quat rotation);

}  // namespace engine
