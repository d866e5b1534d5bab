/*
 * Borrows a portal's swirl from the effect pool and gives it back; the handle tells whether one is
 * held, so repeated calls are harmless.
 */
#include "gameplay/levels/portal_effect.h"

#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"

namespace Quorvan {

void PortalEffect::Show(const SceneObject& place) {
    if (item) return;
    item = EffectsPool::Get().GetEffect(Effect_PoolItemType::scene_portal, place.Position());
    if (item) item->Object().SetLocalScale(place.LocalScale());
}

void PortalEffect::Hide() {
    if (item) item->OnlyRestore();
    item = nullptr;
}

}  // namespace Quorvan
