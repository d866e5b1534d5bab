#pragma once

#include "gameplay/levels/effects/effects_item_pool.h"

namespace Quorvan {

/// The rift that opens where an enemy is about to appear.
class EnemyShowEF_Item : public EffectsItemPool {
public:
    Vec2 EneyShowTime{0.5f, 1};  ///< How long it stays open, in seconds.
    Handle<Animator> mAni;

    using EffectsItemPool::InitInfo;
    /// `callback` runs as it closes.
    void InitInfo(Vec3 position, Action callback);

private:
    void OnCreate() override;
};

}  // namespace Quorvan
