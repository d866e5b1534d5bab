#pragma once

#include "screens/framework/dlg_children_panel.h"

namespace engine {
class InputField;
}

namespace Quorvan {

/// The developer panel's page that jumps to any level id.
class GMDlg_ChooseLevel : public Dlg_ChildrenPanel {
public:
    Handle<Button> btn_go2Level;
    Handle<InputField> input_levelSet;

    void InitInfo() override;
    /// Text that is not a whole number logs an error, and nothing else happens.
    void Btn_Go2ChooseLevelClick();
};

}  // namespace Quorvan
