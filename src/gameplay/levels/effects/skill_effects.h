#pragma once

#include "data/camera_shake_config.h"
#include "engine/timing/tween.h"
#include "gameplay/levels/effects/effects_item_pool.h"

namespace Quorvan {

/// A skill's effect, placed like any other.
class SkillEffectsItemPool : public EffectsItemPool {
public:
    ShakeType m_shakeType = ShakeType::一级;
};

/// A stone that drops from above onto the effect's place, and explodes there.
class FallStoneEffectsItemPool : public EffectsItemPool {
public:
    Handle<SceneObject> go_FireExplode;
    Handle<SceneObject> go_FallStone;
    ShakeType m_shakeType = ShakeType::一级;
    Vec3 v3_FallStonePos{0};  ///< Where the stone last started from, in the effect's space.

    using EffectsItemPool::InitInfo;
    void InitInfo(Vec3 position) override;
    void OnlyRestore() override;

private:
    void OnCreate() override;

    Tween fall;
};

}  // namespace Quorvan
