/*
 * Lowers a widget once, at start, by the safe-area inset: y 100 with a top of 40 becomes 60.
 */
#include "screens/framework/adapter_safe_area.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(AdapterSafeArea, Component);

void AdapterSafeArea::OnStart() {
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({position.x, position.y - UIManager::Instance().top, 0});
}

}  // namespace Quorvan
