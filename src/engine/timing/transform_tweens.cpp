// The tweens that move, scale and turn an object.

#include <algorithm>

#include "engine/core/random.h"
#include "engine/timing/tween.h"

namespace engine {
namespace {

// Three points therefore become 21 corners: the first point and ten samples for each of the two
// segments.
constexpr int kSamplesPerCurveSegment = 10;

// The closures refer to `target` without keeping it alive, so they may be called only during its
// lifetime.
Tween Animate(SceneObject& target, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), Vec3 to,
              float seconds) {
    return Tween::Property(
        target, [&target, get] { return (target.*get)(); }, [&target, set](Vec3 value) { (target.*set)(value); }, to,
        seconds);
}

Tween AnimateY(SceneObject& target, Vec3 (SceneObject::*get)() const, void (SceneObject::*set)(Vec3), float to,
               float seconds) {
    const auto setY = [&target, get, set](float y) {
        // The other two axes are read afresh on each call, so whatever else moves the object along
        // them is not undone.
        const Vec3 now = (target.*get)();
        (target.*set)({now.x, y, now.z});
    };
    return Tween::Property(
        target, [&target, get] { return (target.*get)().y; }, setY, to, seconds);
}

// Takes the shorter way round: going from 350 to 10 degrees is -340, which becomes 20. The slack
// lets a half turn keep its direction despite rounding; without it 180.005 would flip to about
// -180.
float ShortTurn(float degrees) {
    constexpr float kHalfTurnWithSlack = 180.01f;
    return std::abs(degrees) <= kHalfTurnWithSlack ? degrees : std::remainder(degrees, 360.f);
}

// The curve passes through `from` at 0 and `to` at 1; the outer two points only shape its slope
// there.
Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    return from + 0.5f * t *
                      (to - before +
                       t * (2.f * before - 5.f * from + 4.f * to - after + t * (3.f * (from - to) + after - before)));
}

// Needs at least one point. The end segments have no outer neighbour, so the end point itself
// stands in for it.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    std::vector<Vec3> curve{points.front()};
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 before = points[i == 0 ? 0 : i - 1];
        const Vec3 after = points[std::min(i + 2, points.size() - 1)];
        // Sampling starts at 1 because the start of the segment is already the last point in
        // `curve`.
        for (int sample = 1; sample <= kSamplesPerCurveSegment; ++sample) {
            const float t = static_cast<float>(sample) / kSamplesPerCurveSegment;
            curve.push_back(CatmullRom(before, points[i], points[i + 1], after, t));
        }
    }
    return curve;
}

/// Straight pieces, addressed by the share of their total length.
class Polyline {
public:
    // `distances` holds the length of the line up to each corner, one entry per point, starting
    // with 0. There must be at least one point.
    explicit Polyline(std::vector<Vec3> corners) : points(std::move(corners)) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            distances.push_back(distances.back() + glm::distance(points[i - 1], points[i]));
        }
    }

    Vec3 At(float share) const {
        const float distance = Clamp01(share) * distances.back();
        // Finds the first corner strictly beyond the distance, so pieces of no length are skipped
        // and the division below is never by zero. With distances 0, 2 and 8, a share of 0.5 is 4,
        // which lies a third of the way along the second piece.
        const std::size_t next = std::ranges::upper_bound(distances, distance) - distances.begin();
        if (next == points.size()) return points.back();
        const float t = (distance - distances[next - 1]) / (distances[next] - distances[next - 1]);
        return Lerp(points[next - 1], points[next], t);
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances{0};
};

}  // namespace

Tween Tween::Move(SceneObject& target, Vec3 worldPosition, float seconds) {
    return Animate(target, &SceneObject::Position, &SceneObject::SetPosition, worldPosition, seconds);
}

Tween Tween::MoveY(SceneObject& target, float worldY, float seconds) {
    return AnimateY(target, &SceneObject::Position, &SceneObject::SetPosition, worldY, seconds);
}

Tween Tween::MoveLocal(SceneObject& target, Vec3 localPosition, float seconds) {
    return Animate(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, localPosition, seconds);
}

Tween Tween::Scale(SceneObject& target, Vec3 scale, float seconds) {
    return Animate(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::ScaleY(SceneObject& target, float scale, float seconds) {
    return AnimateY(target, &SceneObject::LocalScale, &SceneObject::SetLocalScale, scale, seconds);
}

Tween Tween::Rotate(SceneObject& target, Vec3 degrees, float seconds) {
    // The starting angles are read when this outer function is called, not when the tween is made.
    return Custom(target, seconds, [&target, degrees]() -> Setter {
        const Vec3 from = target.Euler();
        const Vec3 turn(ShortTurn(degrees.x - from.x), ShortTurn(degrees.y - from.y), ShortTurn(degrees.z - from.z));
        return [&target, from, turn](float t) { target.SetEuler(from + turn * t); };
    });
}

Tween Tween::Path(SceneObject& target, std::vector<Vec3> points, float seconds, PathShape shape) {
    return Custom(target, seconds, [&target, points = std::move(points), shape]() -> Setter {
        std::vector<Vec3> route = points;
        // The route has to begin where the object stands, or it would jump to the first point.
        // This also guarantees the point that `Smoothed` and `Polyline` need.
        if (route.empty() || route.front() != target.Position()) route.insert(route.begin(), target.Position());
        const Polyline line(shape == PathShape::CatmullRom ? Smoothed(route) : route);
        return [&target, line](float t) { target.SetPosition(line.At(t)); };
    });
}

Tween Tween::ShakeRotation(SceneObject& target, float seconds, float degrees, int vibrato, float randomness) {
    // At least two swings, so that there is one peak between the resting angles at both ends.
    const int swings = std::max(2, static_cast<int>(seconds * static_cast<float>(vibrato)));
    RandomStream random(target.GetWorld().clock.frameCount);
    std::vector<float> angles{0};
    for (int i = 0; i < swings - 1; ++i) {
        // Peaks alternate in sign and shrink evenly. Five swings of 10 degrees without randomness
        // give the angles 0, 10, -8, 6, -4, 0.
        const float fading = 1 - static_cast<float>(i) / static_cast<float>(swings);
        const float unevenness = 1 - random.Value() * Clamp01(randomness / 180);
        angles.push_back((i % 2 == 0 ? degrees : -degrees) * fading * unevenness);
    }
    angles.push_back(0);

    const auto begin = [&target, angles, swings]() -> Setter {
        // Each angle is applied to the rotation stored here, not to the current one, so the swings
        // do not add up.
        return [&target, angles, swings, rest = target.LocalRotation()](float t) {
            const float along = Clamp01(t) * static_cast<float>(swings);
            // At the end `along` equals `swings`; the limit keeps `swing + 1` inside the list and
            // lands on the final 0, which restores the resting rotation.
            const int swing = std::min(static_cast<int>(along), swings - 1);
            const float angle = Lerp(angles[swing], angles[swing + 1], along - static_cast<float>(swing));
            target.SetLocalRotation(rest * FromEuler({0, 0, angle}));
        };
    };
    // Linear, so that all swings last equally long.
    return Custom(target, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace engine
