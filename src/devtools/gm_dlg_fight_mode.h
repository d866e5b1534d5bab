#pragma once

#include "screens/framework/dlg_children_panel.h"

namespace engine {
class Dropdown;
}

namespace Quorvan {

/// The developer panel's page that chooses which weapons fight.
class GMDlg_FightMode : public Dlg_ChildrenPanel {
public:
    Handle<Toggle> tog_IsJumphooting;
    Handle<Dropdown> dropDown;  ///< Its entries are in the order of `FightMode`.
    Handle<Button> btn_canNearlyAtk;

    void InitInfo() override;
    void OnIsJumpNotShootingToggle(bool isOn);
    void OnDropDownValueChanged(Dropdown& changed);
};

}  // namespace Quorvan
