#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// A farewell dialog with a picture that shows on request. Nothing in the game opens it.
class ExitDlg : public BaseDlg {
public:
    Handle<SceneObject> img;

    void ShowImg() { img->SetActive(true); }
    void OnHide(Action _callback) override;
    void Reset() override {}
    void OnCloseBtnClick();
};

}  // namespace Quorvan
