/*
 * Swings a ring of pooled blades around the hero and turns touches into hits. The blades are
 * children of this object, so turning and moving it in OnFrame carries them along. AddItems and
 * DelItems change the number of blades and then call ResetItemPos, which spreads them evenly
 * again.
 */
#include "gameplay/skills/skill_rotate_around.h"

#include "engine/physics/collider.h"
#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "foundation/time/date_time_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/bullet_pool.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(Skill_RotateAround, TCO_GoSkillBaseCreator, rotSpeed, radius, isReverseRot, atkNumCorrect, isItemRot,
                   itemRotSpeed, itemReverseRot, go_itemPre);

void Skill_RotateAround::OnStart() {
    // The flags are folded into the signs of the speeds here, once; OnFrame reads just the speeds.
    if (isReverseRot) rotSpeed = -rotSpeed;
    if (itemReverseRot) itemRotSpeed = -itemRotSpeed;
    tmpEnemyHurt = {.weaponType = PlayerWeaponType::Skill_RotateAround};
}

void Skill_RotateAround::OnFrame() {
    const float seconds = DateTimeManager::Instance().deltaTime;
    Object().Turn({0, 0, rotSpeed * seconds});
    Object().SetPosition(GlobalProparty::PlayerTrs->Position());
    Object().drawOffset = GlobalProparty::PlayerTrs->TotalDrawOffset();
    if (!isItemRot) return;
    for (const Handle<BulletPoolItem>& blade : list_Item) blade->Object().Turn({0, 0, itemRotSpeed * seconds});
}

void Skill_RotateAround::AddItems(int num) {
    TCO_GoSkillBaseCreator::AddItems(num);
    BulletPool& pool = PoolManager::GetPool<BulletPool>();
    for (int i = 0; i < num; ++i) {
        auto* blade = pool.GetBullet<BulletPoolItem>(Bullet_PoolItemType::TCO_RotItem, Object().Position(),
                                                     Object().Right(), &Object());
        // Null means that the template's limit was reached, so the ring can gain fewer than `num`
        // blades.
        if (blade) list_Item.emplace_back(blade);
    }
    ResetItemPos();
}

void Skill_RotateAround::DelItems(int num) {
    // Takes the newest first and stops at an empty list, so a `num` above the count simply empties
    // the ring.
    for (; num > 0 && !list_Item.empty(); --num) {
        list_Item.back()->OnlyRestore();
        list_Item.pop_back();
    }
    ResetItemPos();
}

void Skill_RotateAround::ClearData() {
    TCO_GoSkillBaseCreator::ClearData();
    DelItems(static_cast<int>(list_Item.size()));
}

void Skill_RotateAround::ResetItemPos() {
    for (std::size_t i = 0; i < list_Item.size(); ++i) {
        // Three blades stand at 0, 120 and 240 degrees.
        const float degrees = 360.f * static_cast<float>(i) / static_cast<float>(list_Item.size());
        list_Item[i]->Object().SetLocalPosition(Turned(Object().Right(), degrees) * radius);
    }
}

void Skill_RotateAround::OnOverlapBegin(Collider& other) {
    if (other.Object().tag != Mtags::tag_enemy) return;
    // Read at every touch, so a change in the sword's attack counts at once. The cast drops the
    // fraction: 0.5 of 25 gives 12.
    tmpEnemyHurt._num = static_cast<int>(atkNumCorrect * static_cast<float>(PlayerWeaponMgr::GetAtkNum_Sword()));
    // This object's position is the ring's centre, so the effect shows on the side of the enemy
    // nearest to that centre.
    EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyHurt_Sword,
                                 ToVec3(other.ClosestPoint(Object().Position2D())));
    other.Object().Require<EnemyPoolItem>().Hurt(tmpEnemyHurt);
}

}  // namespace Quorvan
