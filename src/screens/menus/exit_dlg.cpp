/*
 * Closes the dialog through the UI manager, and turns the picture off on hiding, so each showing
 * needs ShowImg again.
 */
#include "screens/menus/exit_dlg.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(ExitDlg, BaseDlg, img, ShowImg, OnCloseBtnClick);

void ExitDlg::OnHide(Action /*_callback*/) {
    BaseDlg::OnHide({});
    img->SetActive(false);
}

void ExitDlg::OnCloseBtnClick() {
    UIManager::Instance().HideDlg<ExitDlg>();
}

}  // namespace Quorvan
