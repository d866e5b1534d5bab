#include "screens/menus/exit_dlg.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(ExitDlg, BaseDlg, img, ShowImg);

void ExitDlg::OnHide(Action /*_callback*/) {
    BaseDlg::OnHide({});
    img->SetActive(false);
}

}  // namespace Quorvan
