#pragma once

// Private to the engine.

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace engine {

/// What physics keeps for one collider: its shape in the world, and its place in the index.
class ColliderState {
public:
    Collider& collider;
    std::uint64_t id = 0;  ///< New each time it is enabled, and 0 while it is off. It orders the callbacks.
    int layer = 0;         ///< The one it is indexed under.
    int proxy = 0;
    std::uint32_t indexedVersion = 0;
    RigidBody* body = nullptr;  ///< As of the start of the step.

    explicit ColliderState(Collider& collider) : collider(collider) {}
    static ColliderState& Of(const Collider& collider) { return *collider.state; }

    /// Brings the shape up to date with the collider's fields and transform.
    const Shape& Refresh();

    const Shape& LastShape() const { return shape; }
    std::uint32_t ShapeVersion() const { return shapeVersion; }

private:
    Outline outline;
    Outline traced;  ///< Kept only to spare an allocation at each refresh.
    std::vector<std::vector<Vec2>> parts;
    Shape shape;
    std::uint32_t placementVersion = 0;
    std::uint32_t shapeVersion = 0;
};

}  // namespace engine
