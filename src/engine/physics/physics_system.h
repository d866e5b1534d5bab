#pragma once

// Private to the engine.

#include <unordered_map>

#include "engine/physics/solver.h"
#include "engine/scene/world.h"

namespace engine {

/// A world's physics. A step moves the bodies, finds the overlaps where they then stand, and only then calls the game.
class PhysicsSystem : public System {
public:
    explicit PhysicsSystem(World& world) : world(world), solver(index) {}

    void Add(ColliderState& state);
    void Remove(ColliderState& state);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// The running body on the object or its nearest ancestor, or null.
    RigidBody* BodyOver(const SceneObject& object) const;

    /// The colliders whose bounds may reach `area` now, oldest first, with their shapes up to date.
    std::vector<ColliderState*> CollidersNear(const Rect& area, LayerMask layers);

    void Run(Stage stage) override;

private:
    void Step();
    void MoveKinematicBodies();
    void InterpolateDrawing();

    World& world;
    ColliderIndex index;
    Solver solver;
    Touches touches;
    std::vector<RigidBody*> bodies;  ///< Oldest first.
    std::unordered_map<const SceneObject*, RigidBody*> bodyByObject;
    std::uint64_t lastId = 0;
};

}  // namespace engine
