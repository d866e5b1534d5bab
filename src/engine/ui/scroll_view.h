#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A window on a larger child, moved by a finger or the mouse wheel. It glides on after a flick, in real time, and
/// stops at the content's edges. Content smaller than the window rests at its top left.
class ScrollView : public Control {
public:
    Handle<Widget> content;
    bool horizontal = false;
    bool vertical = true;

    /// Moves the content by canvas units, as far as its edges allow.
    void ScrollBy(Vec2 offset);
    void ScrollToStart();

    void Influence(Surroundings& surroundings) const override;

protected:
    void OnEnable() override { velocity = {0, 0}; }
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool KeepsMovingFinger() const override { return true; }

private:
    void OnFrame() override;

    Vec2 finger{0, 0};
    Vec2 draggedThisFrame{0, 0};
    Vec2 velocity{0, 0};
};

}  // namespace engine
