#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// The dialog of the rankings, which are not in the game yet.
class RankDlg : public BaseDlg {
public:
    void OnCloseBtnClick();
};

}  // namespace Quorvan
