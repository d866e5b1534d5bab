#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// What a cast met; false when it met nothing.
struct CastHit {
    Handle<Collider> collider;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;  ///< 0 when the cast began inside the collider; the normal then opposes the cast.

    explicit operator bool() const { return collider != nullptr; }
};

/// Questions about the running world's colliders. They see triggers too, and everything where it stands now.
/// A change of layer counts from the next step. Directions need not be unit vectors.
class Physics {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    static CastHit RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

    /// Every collider that the line meets, nearest first.
    static std::vector<CastHit> LineCastAll(Vec2 from, Vec2 to, LayerMask layers);

    /// The first collider met by an upright box that starts centred on `origin`.
    static CastHit BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, LayerMask layers);

    /// Nearest to the centre first, by the position of their objects.
    static std::vector<Handle<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask layers);
    static std::vector<Handle<Collider>> OverlapBox(const Rect& box, LayerMask layers);
};

}  // namespace engine
