#pragma once

#include "engine/ui/element.h"

namespace engine {

/// The base of everything that answers a finger. It takes touches over its widget, drawn or not, and serves one
/// finger at a time.
class Control : public Element {
public:
    /// In canvas units. A smaller control takes touches this far around its centre.
    static constexpr float kSmallestTouchSize = 110;

    bool interactable = true;  ///< Otherwise it stops fingers and ignores them.
    Color disabledTint{0.6f, 0.58f, 0.68f, 1};
    Handle<SceneObject> face;  ///< What sinks under a finger; the whole object when none is named.
    float sink = 0;            ///< How far, in canvas units.

    bool IsPressed() const { return isPressed; }

    void Influence(Surroundings& surroundings) const override;
    std::optional<Rect> TouchArea() const override;

protected:
    // Points are in the widget's own space.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// Follows every press, however it ends.
    virtual void OnRelease() {}
    /// After the release, when the finger was lifted over the control.
    virtual void OnTap() {}
    /// Otherwise a scroll view around it takes over a finger that moves.
    virtual bool KeepsMovingFinger() const { return false; }

    void OnDisable() override { Release(); }

    /// Lets go of the finger, if it has one, without a tap.
    void Release();

private:
    friend class TouchRouter;

    void Press(Vec2 point);
    void SetSunk(bool sunk);

    bool isPressed = false;
};

}  // namespace engine
