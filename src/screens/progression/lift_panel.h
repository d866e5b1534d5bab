#pragma once

#include "screens/progression/weapon_upgrade_panel.h"

namespace Quorvan {

struct BaseWeponPropertyConfigInfo;

/// The level tab: the weapon's stats now and at the next level, and the price of getting there.
class LiftPanel : public WeaponUpgradePanel {
public:
    Handle<SceneObject> trs_parentPropMaterials;
    Handle<SceneObject> trs_Stars;
    Handle<Image> img_Icon;
    Handle<SceneObject> go_arraw;  ///< Shows while the price can be paid.
    Handle<Text> text_name;
    Handle<Text> text_detail;
    Handle<Text> text_level;
    Handle<Text> text_atkNumNow;
    Handle<Text> text_atkNumNext;
    Handle<Text> text_hitRateNow;
    Handle<Text> text_hitRateNext;
    Handle<Text> text_hitIntervalNow;
    Handle<Text> text_hitIntervalNext;
    Handle<Text> text_critRateNow;
    Handle<Text> text_critRateNext;
    Handle<Text> text_critNumNow;
    Handle<Text> text_critNumNext;
    std::string maxlevel_str = " (MAX {0})";  ///< Follows a gun's level, with its cap.

    void OnShow() override;
    void InitInfo() override {}
    void RefreshInfo() override;
    void OnLiftBtnClick();

    /// At the level cap of its last star.
    bool IsWeaponFullLevel() const;
    /// At a level cap that another star would lift.
    bool IsWeaponRichLevelLimit() const;
    bool IsDifferentLevel() const { return weaponItemData->levelNum != lastLevel; }

private:
    void RefreshBaseConfigInfo(int id) override;
    bool HasImproved() const override { return IsDifferentLevel(); }

    void Clear();
    void ShowLevel();
    void ShowStats();
    void RefreshPropDataItems();
    int LevelCap() const;
    void ReportLevelUp() const;

    Price list_propDatas;
    bool isPorpEnoughLift = false;
    int lastLevel = 0;  ///< When the tab was shown.
};

}  // namespace Quorvan
