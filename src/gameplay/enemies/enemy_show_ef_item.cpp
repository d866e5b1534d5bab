/*
 * Keeps the effect in place for a random time drawn from `EneyShowTime`, then leaves its last 0.4
 * seconds and the caller's callback to the base class.
 */
#include "gameplay/enemies/enemy_show_ef_item.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyShowEF_Item, EffectsItemPool, EneyShowTime);

void EnemyShowEF_Item::OnCreate() {
    mAni = Object().Get<Animator>();
}

void EnemyShowEF_Item::InitInfo(Vec3 position, Action callback) {
    constexpr float kClosingSeconds = 0.4f;
    EffectsItemPool::InitInfo(position);
    const float seconds = Random::Float(EneyShowTime.x, EneyShowTime.y);
    // The closing time is part of the draw: 0.5 gives a wait of 0.1 seconds and then 0.4 of
    // closing, so the range must not start below 0.4.
    Delay(this, seconds - kClosingSeconds,
          [this, callback = std::move(callback)] { UntilTimeOnRestore(kClosingSeconds, callback); });
}

}  // namespace Quorvan
