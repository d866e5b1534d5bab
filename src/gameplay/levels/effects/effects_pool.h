#pragma once

#include "foundation/pools/base_pool.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_item_pool.h"

namespace Quorvan {

class EnemyShowEF_Item;

/// Hands out effects, shown and in place. Each form gives null when the pool is at that effect's limit. An effect goes
/// back by itself after its template's delay, or when its owner returns it.
class EffectsPool : public BasePool {
public:
    /// The scene's effect pool.
    static EffectsPool& Get();

    EffectsItemPool* GetEffect(IntId id, Vec3 position);
    /// `direction` becomes its right axis.
    EffectsItemPool* GetEffect(IntId id, Vec3 position, Vec3 direction);
    /// Stays on `follow` for as long as its automatic return counts down.
    EffectsItemPool* GetEffect(IntId id, SceneObject& follow, Vec3 direction, Vec3 localScale);
    /// As a child of `parent`, at its position.
    EffectsItemPool* GetEffect(IntId id, SceneObject& parent, Vec3 localEuler);
    /// Placed in the world first, then made a child of `parent`.
    EffectsItemPool* GetEffect_SetPar_SetPos_SetDir(IntId id, SceneObject& parent, Vec3 position, Vec3 direction);
    /// The rift that an enemy comes through; `callback` runs as it closes.
    EnemyShowEF_Item* GetEenemyShowEF(IntId id, Vec3 position, Action callback);

private:
    template <class T>
    T* TakeUnder(SceneObject& parent, IntId id);
};

}  // namespace Quorvan
