/*
 * Opens the page named by the string in obj. std::any_cast throws std::bad_any_cast unless obj
 * holds a std::string, so a bare literal will not do.
 */
#include "screens/progression/ad_get_prop_dlg.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(AdGetPropDlg, BaseDlg, childPanelCtr, OnHideBtnClick);

void AdGetPropDlg::OnShow(const std::any& obj, Action callback) {
    BaseDlg::OnShow(obj, std::move(callback));
    childPanelCtr.OnlyShowPanel(std::any_cast<const std::string&>(obj));
}

void AdGetPropDlg::OnHideBtnClick() {
    UIManager::Instance().HideDlg<AdGetPropDlg>();
}

}  // namespace Quorvan
