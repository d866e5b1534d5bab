#pragma once

#include "screens/framework/base_dlg.h"

namespace Quorvan {

/// Stops the fight. Resuming counts down three real seconds first; giving up ends the run.
class PauseGameDlg : public BaseDlg {
public:
    Handle<Text> text_NumCount;
    Handle<Button> btn_BackGame;
    Handle<Button> btn_Back2Main;

    void OnShow(const std::any& obj, Action _callback) override;
    void OnHide(Action _callback) override;
    void OnCloseBtnClick();
    void OnBack2MainBtnClick();

private:
    void OnStart() override;
    void ShowButtons(bool show);
    void ShowSecondsLeft(int seconds);
    void Resume();
};

}  // namespace Quorvan
