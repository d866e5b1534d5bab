/*
 * Handles the buttons of the settings dialog and of the pages inside it. The dialog and the
 * privacy page each own a ChildPanelCtr, so a page opened from the privacy page is shown and
 * hidden by that page's controller, not by the dialog's. The policy buttons send addresses from
 * Settings to the browser.
 */
#include "screens/menus/setting_dlg.h"

#include "data/app_data.h"
#include "engine/platform/browser.h"
#include "engine/scene/register_component.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/product.h"
#include "foundation/state/global_proparty.h"
#include "screens/framework/ui_manager.h"
#include "services/settings.h"

namespace Quorvan {

REGISTER_COMPONENT(SettingDlg, BaseDlg, childPanelCtr, text_didShow, OnSettingDlgHideBtnClick,
                   OnShowSecrectSettingBtnClick, OnHideChild, OnShowDidBtnClick);
REGISTER_COMPONENT(SettingDlg_Child_SecretPanel, ChildPanel, childPanelCtr, tog_characterAdOpen,
                   OnCharacterAdRecomendToggle, OnQueryPersonalBtnClick, OnHideChildPanel, OnSecretPolicyBtnClick,
                   OnUserAgreementBtnClick, OnShowSdkListBtnClick, OnSystemPrivilegeBtnClick,
                   OnPersonalInfomationListShowBtnClick);
REGISTER_COMPONENT(QueryPersonalPanel, ChildPanel, text_appVersion, text_appName);

void SettingDlg::OnSettingDlgHideBtnClick() {
    UIManager::Instance().HideDlg<SettingDlg>();
}

// Each tap adds 1 to showDidNum, and nothing is seen until the counter reports that its limit is
// met. Only then is the text switched on and filled.
void SettingDlg::OnShowDidBtnClick() {
    showDidNum.AddCur(1);
    if (!showDidNum.IsExceedDouble()) return;
    text_didShow->Object().SetActive(true);
    text_didShow->SetText(GlobalProparty::Did);
}

// Sets up the nested controller, then shows the stored advert choice on the toggle. Later changes
// of the toggle are not written back, so the stored value is what appears whenever this runs.
void SettingDlg_Child_SecretPanel::InitInfo() {
    childPanelCtr.InitInfo();
    tog_characterAdOpen->SetOn(AppData::Instance().isCharactorAdOpen);
}

void SettingDlg_Child_SecretPanel::OnSecretPolicyBtnClick() {
    OpenPage(Settings::Get().pages.privacyPolicy);
}

void SettingDlg_Child_SecretPanel::OnUserAgreementBtnClick() {
    OpenPage(Settings::Get().pages.userAgreement);
}

void SettingDlg_Child_SecretPanel::OnShowSdkListBtnClick() {
    OpenPage(Settings::Get().pages.services);
}

void SettingDlg_Child_SecretPanel::OnSystemPrivilegeBtnClick() {
    OpenPage(Settings::Get().pages.permissions);
}

void SettingDlg_Child_SecretPanel::OnPersonalInfomationListShowBtnClick() {
    OpenPage(Settings::Get().pages.personalInformation);
}

// Both texts are filled here alone, since RefreshInfo does nothing for this page.
void QueryPersonalPanel::InitInfo() {
    text_appVersion->SetText(ProductVersion());
    text_appName->SetText(kProductName);
}

}  // namespace Quorvan
