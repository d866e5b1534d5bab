#pragma once

#include "screens/framework/base_dlg.h"
#include "screens/framework/child_panel.h"

namespace engine {
class ToggleGroup;
}

namespace Quorvan {

/// Improves the weapon that is selected in the list, on two tabs: `LiftPanel` for levels and `AdvandePanel` for stars.
/// It opens on the tab it was closed on.
class WeaponLiftDlg : public BaseDlg {
public:
    ChildPanelCtr mChildPanelCtr;  ///< Keyed by the toggles' names.
    std::vector<Handle<Toggle>> list_toggles;
    Handle<ToggleGroup> togGroup;

    void OnShow(const std::any& obj, Action callback) override;
    void OnHide(Action callback) override;
    void OnToggleClick(Toggle& toggle);
    void OnBackBtnClick();

private:
    void OnCreate() override;
};

}  // namespace Quorvan
