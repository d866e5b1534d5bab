#pragma once

#include "foundation/pools/unit_pool.h"

namespace Quorvan {

/// One pooled effect, and the ways to place it. A class that overrides `InitInfo` brings the other forms back with
/// `using EffectsItemPool::InitInfo`.
class EffectsItemPool : public UnitPool {
public:
    Vec3 offset{0, 0, 0};  ///< Added to every position it is given.

    virtual void InitInfo(Vec3 position);
    /// At the object, and turned as it is.
    void InitInfo(const SceneObject& place);
    /// `direction` becomes its right axis.
    void InitInfo(Vec3 position, Vec3 direction);
    void InitInfo(Vec3 position, Vec3 direction, Vec3 localScale);
    void InitInfo(Vec3 position, Quat rotation);
};

}  // namespace Quorvan
