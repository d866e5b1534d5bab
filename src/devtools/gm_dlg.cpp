/*
 * Routes the developer panel's toggles to its pages. A changed toggle reaches
 * `OnToggleGroupListener`, where the name of its scene object picks the page and its state decides
 * between showing and hiding.
 */
#include "devtools/gm_dlg.h"

#include "devtools/gm_dlg_choose_level.h"
#include "devtools/gm_dlg_fight_mode.h"
#include "devtools/gm_dlg_tco.h"
#include "engine/scene/register_component.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(GMDlg, BaseDlg, toggleGroup, btn_OnHide_Fade, fightMode, chooseLevel_Panel, tco_Panel,
                   OnToggleGroupListener);

void GMDlg::OnStart() {
    btn_OnHide_Fade->clicked.Add([] { UIManager::Instance().HideDlg<GMDlg>(); });
}

void GMDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    // Clears whatever the last visit left on, once the base class has run.
    toggleGroup->SwitchAllOff();
}

void GMDlg::OnToggleGroupListener(Toggle* toggle) {
    const std::string& name = toggle->Object().name;
    // Stays null for a toggle of any other name, whose change is then ignored.
    Dlg_ChildrenPanel* page = nullptr;
    if (name == "Toggle_FightMode") page = fightMode;
    if (name == "Toggle_ChooseLevel") page = chooseLevel_Panel;
    if (name == "Toggle_TCO") page = tco_Panel;
    if (page) toggle->isOn ? page->OnShow() : page->OnHide();
}

}  // namespace Quorvan
