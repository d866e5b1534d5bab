#pragma once

#include "data/records/weapon_item_data.h"
#include "screens/framework/child_panel.h"
#include "screens/progression/price.h"

namespace Quorvan {

struct WeaponAdvanceConfigInfo;

/// What both tabs of `WeaponLiftDlg` do: work on the selected weapon, equip it, and hand it to the hero when they hide.
class WeaponUpgradePanel : public ChildPanel {
public:
    Handle<Text> text_equBtn;

    void OnHide() override;
    void OnEquBtnClick();

protected:
    /// Takes the weapon that is selected in the list.
    void ReadSelection();
    /// Throws when the table has no row for the weapon at that star count.
    static const WeaponAdvanceConfigInfo& AdvanceRow(int id, int stars);
    const WeaponAdvanceConfigInfo& AdvanceRow(int stars) const { return AdvanceRow(weaponId, stars); }
    void RefreshEquBtnText();

    /// Makes an equipped weapon the hero's, or has him read its new stats.
    virtual void RefreshBaseConfigInfo(int id);
    /// Whether this tab has improved the weapon since it was shown.
    virtual bool HasImproved() const = 0;

    int weaponId = 0;
    WeaponItemData* weaponItemData = nullptr;  ///< In the saved record; null until the tab has first shown.
    std::vector<Handle<PropDataItem>> list_PropDataItem;
};

}  // namespace Quorvan
