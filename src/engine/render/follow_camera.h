#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/impulse.h"
#include "engine/scene/component.h"

namespace engine {

/// Moves its object, which carries a `Camera`, after a target.
class FollowCamera : public Component {
public:
    Handle<SceneObject> target;
    Vec3 offset{0, 0, 0};          ///< From the target to the point it aims at, in the world.
    Vec2 deadZone{0.1f, 0.1f};     ///< The share of the view, around its centre, in which that point moves freely.
    Vec2 damping{0.3f, 0.3f};      ///< Seconds to make up about two thirds of the way.
    float lookAheadTime = 0;       ///< Aims at where the target will be in this many seconds, sideways only.
    float lookAheadSmoothing = 0;  ///< Seconds over which the target's speed is averaged.
    float cutDistance = 6;         ///< A target that moves further in one frame is cut to, not chased.

    /// Keeps the view inside an outline of world points, centred along an axis where that is too small, and cuts.
    /// An empty outline frees the view.
    void Confine(std::vector<Vec2> outline);

    void Jolt(const Impulse& impulse) { impulses.push_back(impulse); }
    std::size_t ImpulseCount() const { return impulses.size(); }

    /// The engine calls this once a frame, after the late hooks.
    void Follow(float seconds, float realSeconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    void Chase(Vec2 halfSize, float seconds);
    Vec2 Confined(Vec2 wanted, Vec2 halfSize) const;
    Vec2 Shake(float realSeconds);

    std::vector<Impulse> impulses;
    std::vector<Vec2> confiner;
    Vec2 centre{0, 0};  ///< Where it stands, impulses aside.
    Vec2 lastTargetPosition{0, 0};
    float targetSpeed = 0;
    bool cutting = true;
};

}  // namespace engine
