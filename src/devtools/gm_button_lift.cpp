/*
 * Decides afresh in each late frame whether `lift` is enabled: only while the skill picker is
 * found and the developer panel is not.
 */
#include "devtools/gm_button_lift.h"

#include "devtools/gm_dlg.h"
#include "engine/scene/register_component.h"
#include "engine/ui/element.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/three_choose_one_dlg.h"

namespace Quorvan {

REGISTER_COMPONENT(GMButtonLift, Component, lift);

void GMButtonLift::OnLateFrame() {
    lift->SetEnabled(UIManager::GetDlg<ThreeChooseOneDlg>(true) && !UIManager::GetDlg<GMDlg>(true));
}

}  // namespace Quorvan
