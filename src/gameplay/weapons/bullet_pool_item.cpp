/*
 * Resets the particles, trails and hit flag of a pooled projectile for its next flight.
 */
#include "gameplay/weapons/bullet_pool_item.h"

#include "engine/render/particle_emitter.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(BulletPoolItem, UnitPool, array_ps, array_trail);

void BulletPoolItem::OnStore(bool autoActivate) {
    UnitPool::OnStore(autoActivate);
    isHurt = false;
    for (const auto& emitter : array_ps) {
        emitter->Stop();
        emitter->Play();
        // Clear comes after Play, so the restarted emitter begins without old particles.
        emitter->Clear();
    }
}

void BulletPoolItem::TrailClear() {
    for (const auto& trail : array_trail) trail->Clear();
}

}  // namespace Quorvan
