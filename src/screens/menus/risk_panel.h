#pragma once

#include "screens/framework/child_panel.h"

namespace Quorvan {

/// The adventure tab, which holds the chapter selector and the start button.
class RiskPanel : public ChildPanel {
public:
    void InitInfo() override {}
    void RefreshInfo() override;
    void OnShowSettingDlg();

private:
    void OnEnable() override;
};

}  // namespace Quorvan
