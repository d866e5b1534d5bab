#pragma once

#include "screens/progression/weapon_upgrade_panel.h"

namespace Quorvan {

/// One row of the star tab: the weapon's look at that star, and what the star brings.
class AdvanceItems : public Component {
public:
    int starNum = 0;
    Handle<Image> img_icon;
    Handle<Text> text_detail;
    Handle<SceneObject> go_blackLock;
};

/// The star tab: every star the weapon can have, and the price of the next.
class AdvandePanel : public WeaponUpgradePanel {
public:
    Handle<SceneObject> trs_propsParent;
    std::vector<Handle<AdvanceItems>> list_advanceItems;

    void OnShow() override;
    void InitInfo() override;
    void RefreshInfo() override;
    void OnRemoldBtnClick();

    /// The star row of that weapon at that star count. Throws when the table has none.
    static const WeaponAdvanceConfigInfo& GetWeaponAdvanceConfigInfo(int id, int stars);
    /// Hands the price's cells back to their pool.
    void ClearPropItems();

    bool IsDifferentStars() const { return weaponItemData->starsNum.cur != lastStars; }

private:
    bool HasImproved() const override { return IsDifferentStars(); }

    void InitAdvanceItems(AdvanceItems& row) const;
    void RefreshItem();
    void ReportStar() const;

    int lastStars = 0;  ///< When the tab was shown.
    Price list_remoldProps;
};

}  // namespace Quorvan
