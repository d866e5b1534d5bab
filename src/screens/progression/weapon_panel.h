#pragma once

#include "data/records/weapon_item_data.h"
#include "screens/framework/child_panel.h"
#include "screens/progression/price.h"

namespace engine {
class ToggleGroup;
}

namespace Quorvan {

class WeaponItem;
struct BaseWeponPropertyConfigInfo;

/// The weapon tab: a cell for each saved weapon, shared between three sub-tabs. Refreshing a cell also moves its weapon
/// on from undiscovered to locked to craftable, as blueprint pieces come in.
class WeaponPanel : public ChildPanel {
public:
    static inline Handle<WeaponPanel> instance;  ///< Empty until the tab has first been active.

    float toggleUp = 980;    ///< The anchored height of a sub-tab's toggle while it is off.
    float toggleDown = 935;  ///< And while it is on.
    Handle<ToggleGroup> toggleGroup;
    Handle<Toggle> tog_allWeaponPanel;
    Handle<Toggle> tog_gunPanel;
    Handle<Toggle> tog_swordPanel;
    Asset<ObjectTemplate> pre_weaponItem;
    std::vector<Handle<WeaponItem>> list_weaponItem;  ///< Guns, then swords, in saved order.
    Asset<Sprite> sprite_greenBg;                     ///< An owned gun.
    Asset<Sprite> sprite_oriangeBg;                   ///< An owned sword.
    Asset<Sprite> sprite_grayBg;
    Asset<Sprite> sprite_equTip;
    Asset<Sprite> sprite_exclamation;
    Asset<Sprite> sprite_lock;
    Asset<ObjectTemplate> go_star;
    ChildPanelCtr mChildPanelCtr;  ///< The sub-tabs, keyed by their toggles' names.

    void InitInfo() override {}
    void RefreshInfo() override;
    void OnToggleClick(Toggle& toggle);

    /// Null for a weapon that has no cell.
    WeaponItem* GetWeaopnItem(int id) const;
    void RefreshItem(int id);
    void ChangeWeaponItemState(int id, WeaponSelectItemState state);

    static bool IsWeaponCanLift(const Price& price);
    /// The weapon's stats `offsetLevel` levels on; null when its table has no such row.
    static const BaseWeponPropertyConfigInfo* GetWeaponStats(const WeaponItemData& weapon, int offsetLevel);
    /// The price of its next level.
    static Price GetWeaponLiftPropListData(const WeaponItemData& weapon);
    /// The icon of the look it wears.
    static Asset<Sprite> SetWeaponItemIcon(const WeaponItemData& weapon);
    /// Makes sure that `parent` has `total` stars, and lights the first `current`.
    static void GetWeaponStar(int total, int current, SceneObject& parent);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Hands each of the tab's events and its handler to `visit`.
    template <class Visit>
    static void ForEachEvent(const Visit& visit);

    void InitWeaponItem(WeaponSelectItemType type, SceneObject* parent);
    WeaponItem& CreateWeaponItem(WeaponItemData& weapon, SceneObject* parent);
    void RefreshGun(SceneObject* parent) { Gather(WeaponSelectItemType::Gun, parent); }
    void RefreshSword(SceneObject* parent) { Gather(WeaponSelectItemType::Sword, parent); }
    void RefreshAllWeaponItem(SceneObject* parent) { Gather(WeaponSelectItemType::AllWeapon, parent); }
    void Gather(WeaponSelectItemType type, SceneObject* parent);
    std::vector<WeaponItem*> CellsOf(WeaponSelectItemType type) const;
    /// Owned weapons first, then craftable, locked and undiscovered ones; by id within each group.
    void SetItemTypeSibling(WeaponSelectItemType type) const;
    void PropChange_RefreshIsCanLiftWeapon();

    void InitItem(WeaponItem& cell);
    void InitLockState(WeaponItem& cell);
    void InitCanMakeState(WeaponItem& cell);
    void InitUnlockState(WeaponItem& cell) const;
    void InitEquState(WeaponItem& cell) const;
    void DressUnowned(WeaponItem& cell, const char* tip, Color tipColor, const Asset<Sprite>& mark);
    void RefreshWeaponItemProgress(WeaponItem& cell);
    static void RefreshWeaponItemStars(WeaponItem& cell);
    static void RefreshWeapon_GunIsCanLift(WeaponItem& cell);

    static void LockBtnHandle();
    static void CanMakeBtnHandle();
    static void LiftDleBtnHandle();
};

}  // namespace Quorvan
