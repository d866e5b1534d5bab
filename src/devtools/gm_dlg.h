#pragma once

#include "screens/framework/base_dlg.h"

namespace engine {
class ToggleGroup;
}

namespace Quorvan {

class GMDlg_ChooseLevel;
class GMDlg_FightMode;
class GMDlg_TCO;

/// The developer panel: three pages, each shown while its toggle is on.
class GMDlg : public BaseDlg {
public:
    Handle<ToggleGroup> toggleGroup;
    Handle<Button> btn_OnHide_Fade;
    Handle<GMDlg_FightMode> fightMode;
    Handle<GMDlg_ChooseLevel> chooseLevel_Panel;
    Handle<GMDlg_TCO> tco_Panel;

    /// Opens with every page hidden.
    void OnShow(const std::any& obj, Action _callback) override;
    void OnToggleGroupListener(Toggle* toggle);

private:
    void OnStart() override;
};

}  // namespace Quorvan
