/*
 * Opens on a prop id and fills its fields from the prop table and the wallet.
 */
#include "screens/progression/prop_detail_dlg.h"

#include "data/config_manager.h"
#include "data/tables/prop_data_config.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"

namespace Quorvan {

REGISTER_COMPONENT(PropDetailDlg, BaseDlg, img_icon, text_name, text_num, text_detail, OnBackBtnClick);

void PropDetailDlg::OnShow(const std::any& obj, Action callback) {
    BaseDlg::OnShow(obj, std::move(callback));
    // The dialog must be shown with an int; an empty or differently typed value makes any_cast
    // throw std::bad_any_cast.
    InitInfo(std::any_cast<int>(obj));
}

void PropDetailDlg::InitInfo(int propId) {
    dataInfo = ConfigManager::Instance().propDataConfig->GetInfo(propId);
    img_icon->sprite = PropDataMgr::GetPropIcon(std::to_string(propId));
    // An id that the table lacks leaves the name and description blank, while the count still
    // comes from the wallet.
    text_name->SetText(dataInfo ? dataInfo->propName : "");
    text_num->SetText(std::to_string(PropDataMgr::GetPropNum(propId)));
    text_detail->SetText(dataInfo ? dataInfo->describe : "");
}

void PropDetailDlg::OnBackBtnClick() {
    UIManager::Instance().HideDlg<PropDetailDlg>();
}

}  // namespace Quorvan
