/*
 * Opens dialogs from the top bar: the settings from the player icon, and AdGetPropDlg with the
 * page key handed on just as it was received.
 */
#include "screens/menus/top_item.h"

#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/setting_dlg.h"
#include "screens/progression/ad_get_prop_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(TopItem, Component, btn_playerIcon_InSetting, OnAdGetBtnClick);

void TopItem::OnStart() {
    btn_playerIcon_InSetting->clicked.Add([] { UIManager::Instance().ShowDlg<SettingDlg>(); });
}

void TopItem::OnAdGetBtnClick(const std::string& _str) {
    UIManager::Instance().ShowDlg<AdGetPropDlg>(_str);
}

}  // namespace Quorvan
