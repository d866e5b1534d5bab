/*
 * Closes the rankings dialog by asking the UI manager to hide it by type.
 */
#include "screens/menus/rank_dlg.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(RankDlg, BaseDlg, OnCloseBtnClick);

void RankDlg::OnCloseBtnClick() {
    UIManager::Instance().HideDlg<RankDlg>();
}

}  // namespace Quorvan
