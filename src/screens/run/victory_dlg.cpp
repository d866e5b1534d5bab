/*
 * Shows a dialog that closes itself. OnShow leaves the showing to BaseDlg, then starts a timer
 * that hides it through UIManager after 1.3 seconds.
 */
#include "screens/run/victory_dlg.h"

#include "engine/scene/register_component.h"
#include "engine/timing/delay.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(VictoryDlg, BaseDlg);

namespace {
constexpr float kShownSeconds = 1.3f;
}

void VictoryDlg::OnShow(const std::any& obj, Action _callback) {
    BaseDlg::OnShow(obj, std::move(_callback));
    Delay(this, kShownSeconds, [] { UIManager::Instance().HideDlg<VictoryDlg>(); });
}

}  // namespace Quorvan
