#pragma once

#include "foundation/game.h"
#include "foundation/stats/game_int_data.h"

namespace Quorvan {

enum class WeaponSelectItemType { Gun, Sword, AllWeapon };
DESCRIBE_ENUM(WeaponSelectItemType, Gun, Sword, AllWeapon)

enum class WeaponSelectItemState {
    Lock,       ///< Some blueprint pieces, but too few.
    CanMake,    ///< Enough pieces to craft it.
    Unlock,     ///< Owned.
    Equ,        ///< Owned and equipped.
    LockEmpty,  ///< No piece yet.
};
DESCRIBE_ENUM(WeaponSelectItemState, Lock, CanMake, Unlock, Equ, LockEmpty)

/// Weapon ids below this are guns.
inline constexpr int kFirstSwordId = 200;

/// What the player has made of one weapon.
struct WeaponItemData {
    static constexpr int kNoChosenLook = -1;

    int id = 0;
    std::string weaponName;
    WeaponSelectItemType weaponType = WeaponSelectItemType::Gun;
    WeaponSelectItemState weaponState = WeaponSelectItemState::Lock;
    int levelNum = 1;
    GameIntData starsNum;
    int forceIconStrasId = kNoChosenLook;  ///< The star count whose look it wears in place of its own.
};
DESCRIBE_RECORD(WeaponItemData, id, weaponName, weaponType, weaponState, levelNum, starsNum, forceIconStrasId)

struct WeaponItemDatas {
    std::vector<WeaponItemData> list_weaponDatas_gun;
    std::vector<WeaponItemData> list_weaponDatas_sword;

    /// For a new save: no stars yet, and each weapon's cap from the advance table.
    void InitInfo();
};
DESCRIBE_RECORD(WeaponItemDatas, list_weaponDatas_gun, list_weaponDatas_sword)

/// Stored as an empty object.
struct WeaponDatas4Save {};
DESCRIBE_RECORD(WeaponDatas4Save)

}  // namespace Quorvan
