#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class ColliderState;
class RigidBody;
struct Outline;

/// How a solid surface behaves. A contact takes the geometric mean of the two frictions and the larger bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< The share of the landing speed that is returned; may exceed 1.
};
DESCRIBE_RECORD(PhysicsMaterial, friction, bounciness)

/// A shape that follows its object's transform. A solid one stops dynamic bodies and reports contacts; a trigger stops
/// nothing and reports overlaps with any collider that the layers allow. Every field may be changed at any time.
class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};                ///< Local.
    Asset<PhysicsMaterial> material;  ///< The default material when empty.

    Collider();
    ~Collider() override;

    /// In the world, as it stands now; also while disabled.
    Rect Bounds() const;

    /// The point of this shape nearest to `point`: `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

    /// Whether both are running and touch or overlap as they stand now.
    bool IsTouching(const Collider& other) const;

    /// The body on this object or its nearest ancestor, or null.
    RigidBody* Body() const;

private:
    friend class ColliderState;

    void OnEnable() override;
    void OnDisable() override;

    /// Describes the shape in local space, before the offset.
    virtual void Trace(Outline& outline) const = 0;

    std::unique_ptr<ColliderState> state;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

private:
    void Trace(Outline& outline) const override;
};

/// Stays round under an uneven scale: the larger of x and y counts.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

private:
    void Trace(Outline& outline) const override;
};

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;  ///< Either way round. It may be concave but must not cross itself.

private:
    void Trace(Outline& outline) const override;
};

}  // namespace engine
