/*
 * Gives each sound a fixed number, by which `SoundManager` finds its row in the sound table.
 */
#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

enum class SoundId {
    SoundMain = 0,
    UIBtn = 1,
    shoot_101 = 2,
    Weapon_reload = 3,
    Money2UI_Gold = 4,
    shoot_102 = 5,
    shoot_103 = 6,
    swordAtk_201 = 7,
    swordAtk_202 = 8,
    ItemLiftSucess = 9,
    ItemChange = 10,
    SoundFight_Chapter0 = 11,
    // These count on from 11, so chapter n has 11 + n, up to 21 for `SoundFight_Chapter10`. A name
    // inserted among them would shift those that follow.
    SoundFight_Chapter1,
    SoundFight_Chapter2,
    SoundFight_Chapter3,
    SoundFight_Chapter4,
    SoundFight_Chapter5,
    SoundFight_Chapter6,
    SoundFight_Chapter7,
    SoundFight_Chapter8,
    SoundFight_Chapter9,
    SoundFight_Chapter10,
    // The numbers 22 to 24, and 26 to 29 below, are not in use.
    PlayerHurt = 25,
    LaserShoot = 30,
    LaserStorage = 31,
    shoot104 = 32,
    Bomb = 33,
};
// Repeats every name of the enum, so a new sound has to be added in both places.
DESCRIBE_ENUM(SoundId, SoundMain, UIBtn, shoot_101, Weapon_reload, Money2UI_Gold, shoot_102, shoot_103, swordAtk_201,
              swordAtk_202, ItemLiftSucess, ItemChange, SoundFight_Chapter0, SoundFight_Chapter1, SoundFight_Chapter2,
              SoundFight_Chapter3, SoundFight_Chapter4, SoundFight_Chapter5, SoundFight_Chapter6, SoundFight_Chapter7,
              SoundFight_Chapter8, SoundFight_Chapter9, SoundFight_Chapter10, PlayerHurt, LaserShoot, LaserStorage,
              shoot104, Bomb);

}  // namespace Quorvan
