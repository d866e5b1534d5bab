/*
 * Works out the damage of a skill from the gun in hand and sets off explosions that deal such
 * hits.
 */
#include "gameplay/skills/skill_strike.h"

#include "foundation/sound_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/levels/effects/effect_pool_item_type.h"
#include "gameplay/levels/effects/effects_pool.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_weapon_mgr.h"

namespace Quorvan {

EnemyHurt SkillHit(float atkNumCorrect) {
    // Needs a current gun. Rounding up turns 15 times 0.5 into 8, not 7.
    const int gunAttack = PlayerWeaponMgr::Instance().gunCur->GetGunAtkNum(/*isCalCrit=*/false);
    return {.weaponType = PlayerWeaponType::UZI,
            ._num = static_cast<int>(std::ceil(static_cast<float>(gunAttack) * atkNumCorrect))};
}

void SkillBlast(Vec3 flash, Vec3 centre, float sqrRadius, const EnemyHurt& hit) {
    EffectsPool::Get().GetEffect(Effect_PoolItemType::EnemyBulletExpEf_DaPao, flash);
    SoundManager::Instance().Play(SoundId::Bomb);
    // The radius arrives squared: a reach of 3 is passed as 9.
    EnemyManager::Instance().AtkRangeEnemy(centre, sqrRadius, hit);
}

}  // namespace Quorvan
