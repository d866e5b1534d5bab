#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// Names a boss as it arrives, and freezes the fight meanwhile. Show it with the enemy's id, an `int`.
class BossWarningDlg : public BaseDlg {
public:
    Handle<Image> img_icon;
    Handle<Text> text_name;

    void OnShow(const std::any& obj, Action _callback) override;
};

}  // namespace Quorvan
