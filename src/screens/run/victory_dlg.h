#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// The banner that shows for a moment when a level is cleared.
class VictoryDlg : public BaseDlg {
public:
    void OnShow(const std::any& obj, Action _callback) override;
};

}  // namespace Quorvan
