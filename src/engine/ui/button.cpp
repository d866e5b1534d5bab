/*
 * Button turns a tap into its handler and then its listeners; TouchButton reports the press, each
 * later frame of holding, and the release.
 */
#include "engine/ui/button.h"

#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(Button, Control, onClick, Click);
REGISTER_COMPONENT(TouchButton, Control, normalSprite, pressedSprite);

namespace {
constexpr float kButtonSink = 10;
}

Button::Button() {
    sink = kButtonSink;
}

void Button::Click() {
    onClick();
    clicked();
}

void TouchButton::SetVisible(bool visible) {
    isVisible = visible;
    // The flag changes first, so listeners to the release already find the button hidden.
    if (!visible) Release();
}

std::optional<Rect> TouchButton::TouchArea() const {
    return isVisible ? Control::TouchArea() : std::nullopt;
}

void TouchButton::OnPress(Vec2) {
    pressFrame = Time::FrameCount();
    pressed();
}

void TouchButton::OnFrame() {
    // Skips the frame of the press, which pressed has already reported.
    if (IsPressed() && Time::FrameCount() != pressFrame) held();
}

}  // namespace engine
