/*
 * Deals the sword's damage through a collider that is open only while a swing lasts. StartSworkAtk
 * opens it and Close shuts it; in between, each overlap with an enemy rolls damage from the shared
 * player stats and passes it to that enemy.
 */
#include "gameplay/weapons/sword_atk.h"

#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/sound_manager.h"
#include "foundation/state/constants.h"
#include "foundation/time/time_scale_mgr.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/fight_utils.h"
#include "gameplay/weapons/player_sword.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(SwordAtk, Component, atkCollider, bottomRate, bottomTime);

void SwordAtk::StartSworkAtk(Vec3 /*direction*/) {
    atkCollider->SetEnabled(true);
    SoundManager::Instance().Play(sword->swordPreData.atkSound);
}

void SwordAtk::Close() {
    atkCollider->SetEnabled(false);
}

void SwordAtk::OnOverlapBegin(Collider& other) {
    SceneObject& enemy = other.Object();
    // Enemies are told apart by tag alone, so an object with this tag must also carry an
    // EnemyPoolItem, which is required below.
    if (enemy.tag != Mtags::tag_enemy) return;

    const PlayerDatas& stats = PlayerWeaponMgr::GetPlayerDdatas();
    const bool isCrit = FightUtils::IsRateSuccess(stats.swordAtkCritRate->valueCur);
    int damage = PlayerWeaponMgr::GetAtkNum_Sword();
    if (isCrit) {
        TimeScaleMgr::BottomFrame(BottomFrameWeight::Low, bottomRate, bottomTime);
        // The critical factor multiplies the already randomised damage: a roll of 47 with a factor
        // of 2.5 is 117.5, dealt as 117.
        damage = static_cast<int>(stats.swordCritNum->valueCur * damage);
    }

    const Vec2 position = Object().Position2D();
    const SwordPreData& data = sword->swordPreData;
    EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyHurt_Sword, ToVec3(other.ClosestPoint(position)));
    // The offset from the sword to the enemy sets the knockback direction, away from the blade.
    enemy.Require<EnemyPoolItem>().Hurt({PlayerWeaponType::Sword_Simple, damage, isCrit, enemy.Position2D() - position,
                                         data.repelTime_Rate, data.repelSpeed_Rate});
}

}  // namespace Quorvan
