#pragma once

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "foundation/startup/hook_order.h"
#include "gameplay/weapons/player_datas.h"
#include "gameplay/weapons/weapon_modifier.h"

namespace Quorvan {

class Gun;
class PlayerSword;
class WeaponBase;
struct GunDataConfigInfo;
struct RoleDataConfigInfo;
struct SwordDataConfigInfo;

/// The hero's loadout: the equipped gun and sword, the one in hand, and his stats. Role bonuses, talents and skill
/// picks are modifiers on those stats, keyed by their source, so changing a weapon keeps them all.
class PlayerWeaponMgr : public LazySingleton<PlayerWeaponMgr> {
public:
    static constexpr int kHookOrder = HookOrder::kLoadout;
    static constexpr int kRoleId = 301;

    Handle<Gun> gunCur;
    Handle<PlayerSword> swordCur;
    Handle<WeaponBase> weaponNow;

    static PlayerDatas& GetPlayerDdatas() { return Instance().mPlayerDatas; }
    static const GunDataConfigInfo* GetGunDataConfigInfo() { return Instance().mGunDataConfigInfo; }
    static const SwordDataConfigInfo* GetSwordConfigInfo() { return Instance().mSwordDataConfigInfo; }
    static const RoleDataConfigInfo* GetRoleConfigInfo() { return Instance().mRoleDataConfigInfo; }

    /// The saved record of a weapon, or null.
    static WeaponItemData* GetWeaponItemData(int id);
    static WeaponSelectItemType GetWeaponType(int id);
    /// The stats row `offsetLevel` levels above the record's, or null when the table ends before it.
    static const GunDataConfigInfo* GetGunDataConfigInfo(const WeaponItemData& record, int offsetLevel);
    static const SwordDataConfigInfo* GetSwordDataConfigInfo(const WeaponItemData& record, int offsetLevel);
    static int GetEquWeaponIdCur(const std::vector<WeaponItemData>& records);  ///< 0 when none is equipped.
    static std::vector<int> GetUnlockWeaponList();

    static bool IsEqu(WeaponSelectItemState state) { return state == WeaponSelectItemState::Equ; }
    static bool IsUnlock(WeaponSelectItemState state) { return state == WeaponSelectItemState::Unlock || IsEqu(state); }
    static bool IsLock(WeaponSelectItemState state) { return state == WeaponSelectItemState::Lock; }
    static bool IsLockEmpty(WeaponSelectItemState state) { return state == WeaponSelectItemState::LockEmpty; }
    static bool IsCanMake(WeaponSelectItemState state) { return state == WeaponSelectItemState::CanMake; }

    /// The star count whose look the weapon wears.
    static int GetWeaponIconId(int id);
    /// A lookup that finds nothing gives the picture that the last one found.
    Asset<Sprite> GetWeaponIconItem(int id, int iconId);
    Asset<Sprite> GetWeaponPreSpriteItem(int id, int starNum);

    /// The damage of one attack: the stat, give or take a tenth.
    int GetAtkNum(WeaponSelectItemType type) const;
    static int GetAtkNum_Gun() { return Instance().GetAtkNum(WeaponSelectItemType::Gun); }
    static int GetAtkNum_Sword() { return Instance().GetAtkNum(WeaponSelectItemType::Sword); }

    static void SetWeaponNow(WeaponBase* weapon);
    /// Shows or hides the weapon in hand, if it is a `T`: `Gun` or `PlayerSword`.
    template <class T>
    static void IsShowWeaponSprites(bool show);
    /// Reads a weapon's stats and looks again, after it has been equipped or improved.
    static void ChangeWeaponCurBaseConfigInfoWithId(int id);
    /// Marks the equipped weapon of that id's kind as merely owned.
    static void TakeDownEquWeapon(int id);

    // A `_Sum` adds to the modifier of the same source, and a `_Change` replaces it. The `ChangeATK_` operations do
    // nothing unless the modifier is for the gun or for the sword.
    static void ChangeATK_Num_Base_Sum(WeaponModifier modifier);
    static void ChangeATK_Num_Base_Change(WeaponModifier modifier);
    static void ChangeATK_Num_Final_Change(WeaponModifier modifier);
    static void ChangeATK_HitRate_Sum(WeaponModifier modifier);
    static void ChangeATK_HitRate_Change(WeaponModifier modifier);
    static void ChangeATK_CritRate_Sum(WeaponModifier modifier);
    static void ChangeATK_CritRate_Change(WeaponModifier modifier);
    static void ChangeATK_CritNum_Sum(WeaponModifier modifier);
    static void ChangeATK_Interval_Sum(WeaponModifier modifier);
    static void ChangeATK_Interval_Change(WeaponModifier modifier);
    static void ChangeDEF_MaxHpNum_Sum(WeaponModifier modifier);
    static void ChangeDEF_MaxHpNum_Change(WeaponModifier modifier);
    static void ChangeDEF_RestoreHpNum_StartMission_Sum(WeaponModifier modifier);
    static void ChangeDEF_RestoreHpNum_Immediately(WeaponModifier modifier);

    /// Takes a source's base modifiers off every stat, and refills the hero's hit points.
    static void RemoveModifierWithId(int id);
    static void RemoveHpModifire(int id);

private:
    void OnCreate() override;
    void OnStart() override;

    void AddRoleBonuses();
    static void AddTalentProperty();
    void ChangeGunCurConfigInfo(const WeaponItemData& record);
    void ChangeSwordConfigInfo(const WeaponItemData& record);
    void ChangeWeaponPreData(int id);

    const RoleDataConfigInfo* mRoleDataConfigInfo = nullptr;
    const GunDataConfigInfo* mGunDataConfigInfo = nullptr;
    const SwordDataConfigInfo* mSwordDataConfigInfo = nullptr;
    PlayerDatas mPlayerDatas;
    Asset<Sprite> spr;  ///< What the last icon lookup found.
};

}  // namespace Quorvan
