#pragma once

#include "data/weapon_pre_data.h"
#include "foundation/game.h"

namespace Quorvan {

/// One hit on an enemy.
struct EnemyHurt {
    PlayerWeaponType weaponType =
        PlayerWeaponType::Skill_RotateAround;  ///< That kind neither staggers nor knocks back.
    int _num = 0;                              ///< Damage.
    bool _isCrit = false;
    Vec2 _repailedDir{0, 0};  ///< Of the knockback; any length.
    float _repailTime = 0;    ///< Factors on the enemy's own knockback time and speed.
    float _repailSpeed = 0;
};

}  // namespace Quorvan
