#pragma once

#include <cstdint>

#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class BodyType {
    Dynamic,    ///< Falls, and is stopped by solid colliders.
    Kinematic,  ///< Moves only by its velocity or its transform.
    Static,     ///< Moves only by its transform, and has no velocity.
};
DESCRIBE_ENUM(BodyType, Dynamic, Kinematic, Static)

/// Makes one body of the colliders on and under its object, and hears their contacts and overlaps. Moving the object,
/// or its parent, takes the body along.
class RigidBody : public Component {
public:
    BodyType type = BodyType::Dynamic;  ///< For content and for reading; code changes it with `SetType`.
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;  ///< Linear damping, per second.
    bool freezeRotation = false;
    float angularVelocity = 0;  ///< Degrees per second, counter-clockwise; dynamic bodies only.

    /// A body that becomes static stops.
    void SetType(BodyType newType);

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value);  ///< A static body ignores it.

    /// Acts through the next step, on a dynamic body.
    void AddForce(Vec2 value) { force += value; }

private:
    friend class PhysicsSystem;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;

    std::uint64_t id = 0;  ///< New each time it is enabled.
    Vec2 velocity{0, 0};
    Vec2 force{0, 0};
    Vec2 lastMove{0, 0};  ///< How far the last step took it; drawing lags by a part of this.
};

}  // namespace engine
