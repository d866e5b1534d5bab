#pragma once

#include "engine/assets/asset.h"
#include "engine/core/multicast.h"
#include "engine/scene/handler.h"
#include "engine/ui/control.h"

namespace engine {

class Sprite;

/// Acts when a finger is lifted over it: first the handler that content named, then the listeners.
class Button : public Control {
public:
    Handler onClick;
    Multicast<> clicked;

    Button();

    /// Acts as if tapped, whatever state it is in.
    void Click();

protected:
    void OnTap() override { Click(); }
};

/// A button for play: it acts the moment a finger lands, and holds that finger wherever it moves.
class TouchButton : public Control {
public:
    Asset<Sprite> normalSprite;  ///< For the owner to show; the button draws nothing itself.
    Asset<Sprite> pressedSprite;
    Multicast<> pressed;
    Multicast<> held;  ///< Each frame after that of the press.
    Multicast<> released;

    bool IsVisible() const { return isVisible; }
    /// An invisible button lets go of its finger and lets new ones through.
    void SetVisible(bool visible);

    std::optional<Rect> TouchArea() const override;

protected:
    void OnPress(Vec2 point) override;
    void OnRelease() override { released(); }
    bool KeepsMovingFinger() const override { return true; }

private:
    void OnFrame() override;

    bool isVisible = true;
    int pressFrame = 0;
};

}  // namespace engine
