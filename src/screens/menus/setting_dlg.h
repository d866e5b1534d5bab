#pragma once

#include <string>

#include "foundation/stats/game_int_data.h"
#include "screens/framework/base_dlg.h"
#include "screens/framework/child_panel.h"

namespace Quorvan {

/// The settings: the two sound switches, and the way to the privacy page.
class SettingDlg : public BaseDlg {
public:
    ChildPanelCtr childPanelCtr;
    Handle<Text> text_didShow;
    GameIntData showDidNum{5, 0};  ///< Taps on the hidden button.

    void OnSettingDlgHideBtnClick();
    void OnShowSecrectSettingBtnClick() { childPanelCtr.ShowPanel("SecriteSetting"); }
    void OnHideChild(const std::string& panelKey) { childPanelCtr.HidePanel(panelKey); }
    /// The fifth tap shows the device id.
    void OnShowDidBtnClick();

private:
    void OnCreate() override { childPanelCtr.InitInfo(); }
};

/// The privacy page of the settings. Its five policy pages open in the browser.
class SettingDlg_Child_SecretPanel : public ChildPanel {
public:
    ChildPanelCtr childPanelCtr;
    Handle<Toggle> tog_characterAdOpen;

    void InitInfo() override;
    void RefreshInfo() override {}

    /// The choice is not stored: the house adverts are the same for everyone.
    void OnCharacterAdRecomendToggle(Toggle* /*toggle*/) {}
    void OnQueryPersonalBtnClick() { childPanelCtr.ShowPanel("QueryPersonalPanel"); }
    void OnHideChildPanel(const std::string& key) { childPanelCtr.HidePanel(key); }

    void OnSecretPolicyBtnClick();
    void OnUserAgreementBtnClick();
    void OnShowSdkListBtnClick();
    void OnSystemPrivilegeBtnClick();
    void OnPersonalInfomationListShowBtnClick();
};

/// The page that gives the application's name and version.
class QueryPersonalPanel : public ChildPanel {
public:
    Handle<Text> text_appVersion;
    Handle<Text> text_appName;

    void InitInfo() override;
    void RefreshInfo() override {}
};

}  // namespace Quorvan
