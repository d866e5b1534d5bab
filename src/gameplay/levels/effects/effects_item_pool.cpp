/*
 * Places a pooled effect. The longer forms build on the one-argument form, which adds the offset,
 * and then set the turn or the scale.
 */
#include "gameplay/levels/effects/effects_item_pool.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(EffectsItemPool, UnitPool, offset);

void EffectsItemPool::InitInfo(Vec3 position) {
    Object().SetPosition(position + offset);
}

void EffectsItemPool::InitInfo(const SceneObject& place) {
    InitInfo(place.Position(), place.Rotation());
}

void EffectsItemPool::InitInfo(Vec3 position, Vec3 direction) {
    // The qualified name bypasses an override in a subclass, so this form only places the effect:
    // a falling stone wouldn't start its drop.
    EffectsItemPool::InitInfo(position);
    Object().SetRight(direction);
}

void EffectsItemPool::InitInfo(Vec3 position, Vec3 direction, Vec3 localScale) {
    InitInfo(position, direction);
    Object().SetLocalScale(localScale);
}

void EffectsItemPool::InitInfo(Vec3 position, Quat rotation) {
    EffectsItemPool::InitInfo(position);
    Object().SetRotation(rotation);
}

}  // namespace Quorvan
