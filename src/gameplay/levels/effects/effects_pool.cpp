/*
 * Takes effects from the pool by id, hangs them under the pool's own object or a given parent, and
 * places them through their InitInfo forms. The forms differ in whether the effect stays put,
 * follows an object or becomes its child.
 */
#include "gameplay/levels/effects/effects_pool.h"

#include "engine/scene/register_component.h"
#include "foundation/pools/pool_manager.h"
#include "gameplay/enemies/enemy_show_ef_item.h"

namespace Quorvan {

REGISTER_COMPONENT(EffectsPool, BasePool, );

EffectsPool& EffectsPool::Get() {
    return PoolManager::GetPool<EffectsPool>();
}

template <class T>
T* EffectsPool::TakeUnder(SceneObject& parent, IntId id) {
    T* effect = GetUnit<T>(id);
    // An effect may still hang under the parent of an earlier use, so the parent is compared each
    // time and set only if it differs.
    if (effect && effect->Object().Parent() != &parent) effect->Object().SetParent(&parent);
    return effect;
}

EffectsItemPool* EffectsPool::GetEffect(IntId id, Vec3 position) {
    auto* effect = TakeUnder<EffectsItemPool>(Object(), id);
    // This is the virtual form, so an effect with its own override, such as the falling stone,
    // starts its action here.
    if (effect) effect->InitInfo(position);
    return effect;
}

EffectsItemPool* EffectsPool::GetEffect(IntId id, Vec3 position, Vec3 direction) {
    auto* effect = TakeUnder<EffectsItemPool>(Object(), id);
    if (effect) effect->InitInfo(position, direction);
    return effect;
}

EffectsItemPool* EffectsPool::GetEffect(IntId id, SceneObject& follow, Vec3 direction, Vec3 localScale) {
    auto* effect = TakeUnder<EffectsItemPool>(Object(), id);
    if (!effect) return nullptr;
    effect->InitInfo(follow.Position(), direction, localScale);
    // The followed object may be gone before the effect is, so it is held by a handle and tested
    // on each update. Once the handle is empty, the effect keeps its last position.
    effect->handler_update.Add([effect, followed = Handle(&follow)] {
        if (followed) effect->Object().SetPosition(followed->Position());
    });
    return effect;
}

EffectsItemPool* EffectsPool::GetEffect(IntId id, SceneObject& parent, Vec3 localEuler) {
    auto* effect = TakeUnder<EffectsItemPool>(parent, id);
    if (!effect) return nullptr;
    effect->InitInfo(parent.Position());
    effect->Object().SetLocalEuler(localEuler);
    return effect;
}

EffectsItemPool* EffectsPool::GetEffect_SetPar_SetPos_SetDir(IntId id, SceneObject& parent, Vec3 position,
                                                             Vec3 direction) {
    // Calls GetUnit directly, because TakeUnder would attach the effect before it is placed.
    auto* effect = GetUnit<EffectsItemPool>(id);
    if (!effect) return nullptr;
    effect->InitInfo(position, direction);
    effect->Object().SetParent(&parent);
    return effect;
}

EnemyShowEF_Item* EffectsPool::GetEenemyShowEF(IntId id, Vec3 position, Action callback) {
    auto* effect = TakeUnder<EnemyShowEF_Item>(Object(), id);
    if (effect) effect->InitInfo(position, std::move(callback));
    return effect;
}

}  // namespace Quorvan
