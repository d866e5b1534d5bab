#pragma once

#include "screens/framework/base_dlg.h"
#include "screens/framework/child_panel.h"

namespace Quorvan {

/// Offers more of one currency. Shown with the class name of the panel to open, such as "AdGetGoldPanel".
class AdGetPropDlg : public BaseDlg {
public:
    ChildPanelCtr childPanelCtr;

    void OnShow(const std::any& obj, Action callback) override;
    void OnHideBtnClick();

private:
    void OnCreate() override { childPanelCtr.InitInfo(); }
};

}  // namespace Quorvan
