/*
 * Tracks whether a finger holds a control, sinks its face meanwhile, and tells the subclass
 * through its hooks.
 */
#include "engine/ui/control.h"

#include <glm/common.hpp>

#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Control, Component, interactable, disabledTint, face, sink);

void Control::Influence(Surroundings& surroundings) const {
    if (!interactable) surroundings.tint = surroundings.tint * disabledTint;
}

std::optional<Rect> Control::TouchArea() const {
    const Rect area = GetWidget().LocalRect();
    // Each side grows by itself: 60 by 200 becomes 110 by 200 around the same centre.
    return Rect::Around(area.Centre(), glm::max(area.Size(), kSmallestTouchSize));
}

void Control::Press(Vec2 point) {
    isPressed = true;
    SetSunk(true);
    Guarded([&] { OnPress(point); });
}

void Control::Release() {
    if (!isPressed) return;
    // Cleared before the hook, so a Release called from within it returns at once.
    isPressed = false;
    SetSunk(false);
    Guarded([&] { OnRelease(); });
}

void Control::SetSunk(bool sunk) {
    SceneObject& moved = face ? *face : Object();
    moved.drawOffset = {0, sunk ? -sink * Object().WorldScale().y : 0};
}

}  // namespace engine
