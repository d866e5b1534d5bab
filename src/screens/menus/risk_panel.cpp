/*
 * Offers the guide its training step when the panel is enabled and its two chapter steps on each
 * refresh, and opens the settings dialog. Whether a step really begins is left to NewGuideManager.
 */
#include "screens/menus/risk_panel.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_manager.h"
#include "screens/menus/setting_dlg.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(RiskPanel, ChildPanel, OnShowSettingDlg);

void RiskPanel::OnEnable() {
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kOpenTraining);
}

void RiskPanel::RefreshInfo() {
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kStartFirstChapter);
    NewGuideManager::Instance().TryDoGuideStart(GuideStep::kStartSecondChapter);
}

void RiskPanel::OnShowSettingDlg() {
    UIManager::Instance().ShowDlg<SettingDlg>();
}

}  // namespace Quorvan
