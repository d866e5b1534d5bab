#pragma once

#include "engine/animation/curve.h"
#include "foundation/game.h"
#include "foundation/sound_id.h"

namespace engine {
class AnimationClip;
}

namespace Quorvan {

/// How a weapon attacks.
enum class PlayerWeaponType {
    Skill_RotateAround = 0,
    UZI = 50,   ///< One shot or fan, sometimes followed by a second.
    Bolt = 51,  ///< A burst of waves.
    Sword_Simple = 100,
    sword_Multiatk = 101,  ///< Several hits in one swing.
};
DESCRIBE_ENUM(PlayerWeaponType, Skill_RotateAround, UZI, Bolt, Sword_Simple, sword_Multiatk)

/// How one gun looks, sounds and handles, whatever its level.
struct GunPreData {
    int id = 0;
    PlayerWeaponType gunType = PlayerWeaponType::UZI;
    Curve repelledCurve;       ///< The knockback of an enemy it hits.
    float repelTime_Rate = 1;  ///< Factors on that enemy's own knockback.
    float repelSpeed_Rate = 1;
    Vec2 offsetAngle{3, 10};           ///< Degrees by which a miss goes wide.
    float scatteringAngle = 0;         ///< Degrees across a whole fan.
    bool isScatteringbalance = false;  ///< A burst's fans are even, not random.
    float bulletMoveSeppd = 0;         ///< World units a second.
    int bulletPre_NormalId = 0;        ///< A `Bullet_PoolItemType`.
    int bulletPre_CritId = 0;
    SoundId fireSound = SoundId::shoot_101;
    int soundEf_Id = 0;               ///< The `Effect_PoolItemType` shown at each shot.
    float atkDecreaseRate = 1;        ///< The share of its damage that a bullet keeps after each enemy it pierces.
    std::vector<Vec3> array_firePos;  ///< Muzzles, used in turn; local to the gun.
    Vec3 fireEfPos{0};
};
DESCRIBE_RECORD(GunPreData, id, gunType, repelledCurve, repelTime_Rate, repelSpeed_Rate, offsetAngle, scatteringAngle,
                isScatteringbalance, bulletMoveSeppd, bulletPre_NormalId, bulletPre_CritId, fireSound, soundEf_Id,
                atkDecreaseRate, array_firePos, fireEfPos)

/// The same for a sword.
struct SwordPreData {
    int id = 0;
    PlayerWeaponType swordType = PlayerWeaponType::Sword_Simple;
    Curve repelledCurve;
    float repelTime_Rate = 1;
    float repelSpeed_Rate = 1;
    float waveAngle = 0;  ///< Degrees.
    SoundId atkSound = SoundId::swordAtk_201;
    int atkEffectId = 0;
    std::vector<Vec2> atkRange;                      ///< The outline of what a swing hits; local to the hit collider.
    float atkBorder_In = 0;                          ///< An enemy within this radius draws the sword.
    float atkBorder_Out = 0;                         ///< One beyond this is let go.
    std::vector<Asset<AnimationClip>> swordAtkAnis;  ///< One for each of `WeaponDatas::list_swordAtkAniClipName`.
};
DESCRIBE_RECORD(SwordPreData, id, swordType, repelledCurve, repelTime_Rate, repelSpeed_Rate, waveAngle, atkSound,
                atkEffectId, atkRange, atkBorder_In, atkBorder_Out, swordAtkAnis)

}  // namespace Quorvan
