/*
 * Hooks the graphic's colour to the toggle before the first report, so that report also sets the
 * starting colour.
 */
#include "screens/framework/qv_toggle.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(QVToggle, Toggle, isHideImg);

void QVToggle::OnStart() {
    if (isHideImg) changed.Add([this](bool on) { targetGraphic->color = on ? Color::Clear() : Color::White(); });
    Notify();
}

}  // namespace Quorvan
