/*
 * Gives names to the integer ids by which effects are requested. The numbers are set by hand and
 * have gaps, so a new effect needs an unused value of its own, and renumbering an old one would
 * make its callers ask for a different template.
 */
#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// The effects, by their template ids in the effect pool.
enum class Effect_PoolItemType {
    EnemyBeHit = 0,
    EnemyDie = 1,
    EnemyShow = 2,
    Player_Jump_ZB = 3,
    // The count skips 4, so without its explicit value this entry would become 4.
    Player_SwordSplash_201 = 5,
    Player_SwordSplash_202 = 6,
    Enemy_BianFuATK = 10,
    TouchScreenEF = 25,
    EnemyHurt_Sword = 30,
    SkillLaserEndVFX = 50,
    EnemyAttackRange_Sector = 100,
    EnemyAttackRagne_Square = 101,
    EnemyAttackRange_Circle = 102,
    EnemyBulletExpEf_DaPao = 200,
    player_ShowGunSoundEf = 300,
    player_ShowSwordSoundEf = 301,
    player_GunSoundEf = 320,
    scene_portal = 400,
    scene_getInSceneLight = 401,
    ui_liftSucess = 500,
};
// Repeats the enumerators by name, so an addition or a renaming has to be made in both lists.
DESCRIBE_ENUM(Effect_PoolItemType, EnemyBeHit, EnemyDie, EnemyShow, Player_Jump_ZB, Player_SwordSplash_201,
              Player_SwordSplash_202, Enemy_BianFuATK, TouchScreenEF, EnemyHurt_Sword, SkillLaserEndVFX,
              EnemyAttackRange_Sector, EnemyAttackRagne_Square, EnemyAttackRange_Circle, EnemyBulletExpEf_DaPao,
              player_ShowGunSoundEf, player_ShowSwordSoundEf, player_GunSoundEf, scene_portal, scene_getInSceneLight,
              ui_liftSucess)

}  // namespace Quorvan
