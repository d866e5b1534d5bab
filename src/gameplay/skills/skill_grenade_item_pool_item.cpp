/*
 * Ends a grenade's flight on an enemy or on its last bounce. Every way out goes through
 * `OnlyRestore`, which blasts once per arming and then returns the item to its pool.
 */
#include "gameplay/skills/skill_grenade_item_pool_item.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "gameplay/skills/skill_strike.h"

namespace Quorvan {

REGISTER_COMPONENT(Skill_GrenadeItem_PoolItem, BulletPoolItem, rig);

void Skill_GrenadeItem_PoolItem::InitInfo() {
    hurtData = SkillHit(grenadeData.atkNumCorrect);
    isArmed = true;
}

void Skill_GrenadeItem_PoolItem::OnContactBegin(const Contact&) {
    // With a count of 3 the third contact explodes; with 0 or 1 the first does.
    if (--grenadeData.boundceNum <= 0) OnlyRestore();
}

void Skill_GrenadeItem_PoolItem::OnOverlapBegin(Collider& other) {
    if (other.Object().tag == Mtags::tag_enemy) OnlyRestore();
}

void Skill_GrenadeItem_PoolItem::OnlyRestore() {
    // The blast comes before the base call, while the grenade is still in use where it landed.
    if (std::exchange(isArmed, false))
        SkillBlast(Object().Position(), Object().Position(), grenadeData.atkRange_pow, hurtData);
    BulletPoolItem::OnlyRestore();
}

}  // namespace Quorvan
