/*
 * Throws copies of a template out from a point and flies them along a curve to a target. Each copy
 * gets its own sequence, a scatter followed by the flight, and is destroyed when its flight ends.
 * The copies are instantiated for the occasion, not taken from a pool.
 */
#include "gameplay/levels/effects/effect_manager.h"

#include "engine/core/random.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/geometry/bezier_tween.h"

namespace Quorvan {
namespace {

// Lengths are in the parent's units.
constexpr int kLargestSwerve = 300;
constexpr float kScatterRadius = 200;
const Vec2 kScatterTime{0.4f, 0.6f};
const Vec2 kFlightTime{0.8f, 1.2f};

}  // namespace

REGISTER_COMPONENT(EffectManager, Component, diamond);

void EffectManager::ShowAwardEffect(Vec3 start, Vec3 target, SceneObject& parent, int siblingIndex, int count,
                                    Action onFinish) {
    // Drawn once and used for both x and y, so the whole burst shares one control point: a swerve
    // of 100 puts it at `start` + (100, 100, 0).
    const auto swerve = static_cast<float>(Random::Int(-kLargestSwerve, kLargestSwerve));
    const Vec3 from = parent.ToWorld(start);
    const Vec3 control = parent.ToWorld(start + Vec3(swerve, swerve, 0));
    for (int i = 0; i < count; ++i) {
        SceneObject& copy = diamond->Instantiate({.parent = &parent, .position = from, .active = true});
        if (siblingIndex != -1) copy.SetSiblingIndex(siblingIndex);

        // Stays in the parent's local space for MoveLocal, whereas the points of the curve are
        // converted to world space.
        const Vec3 scattered = start + Random::InUnitSphere() * kScatterRadius;
        // Both times are drawn anew for each copy, so the copies don't land together: a run takes
        // from 1.2 to 1.8 s.
        const float scatterTime = Random::Float(kScatterTime.x, kScatterTime.y);
        const Tween flight = BezierTween::TweenBezier(&copy, from, control, parent.ToWorld(target),
                                                      Random::Float(kFlightTime.x, kFlightTime.y), [&copy, onFinish] {
                                                          copy.Destroy();
                                                          if (onFinish) onFinish();
                                                      });
        Tween::Sequence(this)
            .Append(Tween::MoveLocal(copy, scattered, scatterTime))
            .Append(flight)
            .SetEase(Ease::OutSine)
            .InRealTime()
            .OnComplete(onFinish);
    }
}

}  // namespace Quorvan
