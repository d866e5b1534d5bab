/*
 * Switches a full screen on and off; the hide callback runs last, once the screen is inactive.
 */
#include "screens/framework/base_layer.h"

#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(BaseLayer, Component);

void BaseLayer::OnShow(const std::any& obj) {
    _param = obj;
    Object().SetActive(true);
}

void BaseLayer::OnHide(Action callback) {
    Object().SetActive(false);
    if (callback) callback();
}

}  // namespace Quorvan
