/*
 * Shows and hides a dialog by activating its object, storing the argument first so that it is
 * readable on activation.
 */
#include "screens/framework/base_dlg.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(BaseDlg, Component);

void BaseDlg::OnShow(const std::any& obj, Action) {
    _param = obj;
    Object().SetActive(true);
}

void BaseDlg::OnHide(Action) {
    Object().SetActive(false);
    _param.reset();
}

void BaseDlg::Reset() {
    Log::Debug("ReSet");
}

}  // namespace Quorvan
