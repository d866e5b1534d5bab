#pragma once

// Private to the engine.

#include <box2d/b2_world.h>

#include <map>

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/touches.h"

namespace engine {

/// Moves dynamic bodies against solid colliders with Box2D. The scene is the truth: each step first brings Box2D's copy
/// into line with it, so nothing else ever touches that copy. Whatever is not dynamic is a static obstacle there.
class Solver : private b2ContactFilter, private b2ContactListener {
public:
    explicit Solver(const ColliderIndex& index);

    /// Moves the objects of the dynamic ones among `bodies`, and gives the contacts. The index must be fresh.
    std::vector<Touch> Step(const std::vector<RigidBody*>& bodies);

private:
    /// The copy of a dynamic body.
    struct Mover {
        RigidBody* source = nullptr;
        b2Body* body = nullptr;
        Vec2 position{0, 0};  ///< Where the last step left the object; elsewhere means that it was moved.
        float angle = 0;      ///< Of the copy, in radians, before this step.
        bool isWanted = false;
    };

    /// The copy of a solid collider.
    struct Solid {
        const ColliderState* source = nullptr;
        b2Body* body = nullptr;  ///< A mover's, or one of its own.
        bool isObstacle = false;
        std::vector<b2Fixture*> fixtures;
        Shape shape;  ///< As its body sees it.
        std::uint32_t shapeVersion = 0;
        int layer = 0;
        bool isWanted = false;
    };

    void CopyIn(RigidBody& source);
    void CopyIn(const ColliderState& source);
    void CopyOut(Mover& mover);
    void ClearFixtures(Solid& solid);
    void Detach(Solid& solid);
    void DropUnwanted();

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;
    const Solid& SolidOf(b2Fixture& fixture) const;
    bool IsCovered(const Solid& obstacle, Vec2 point, Vec2 normal, int moverLayer) const;

    const ColliderIndex& index;
    b2World world;
    std::map<std::uint64_t, Mover> movers;
    std::map<std::uint64_t, Solid> solids;
    std::vector<Touch> contacts;
};

}  // namespace engine
