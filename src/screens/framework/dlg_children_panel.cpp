/*
 * Activates a page on each show but runs InitInfo only on the first, once the object has been made
 * active.
 */
#include "screens/framework/dlg_children_panel.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(Dlg_ChildrenPanel, Component);

void Dlg_ChildrenPanel::OnShow() {
    Object().SetActive(true);
    if (isInit) return;
    InitInfo();
    isInit = true;
}

void Dlg_ChildrenPanel::OnHide() {
    if (Object().IsActive()) Object().SetActive(false);
}

}  // namespace Quorvan
