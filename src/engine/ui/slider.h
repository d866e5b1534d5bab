#pragma once

#include "engine/core/multicast.h"
#include "engine/scene/handler.h"
#include "engine/ui/control.h"

namespace engine {

class Image;

/// A value from 0 at the left of its widget to 1 at the right. Not interactable, it is a progress bar.
class Slider : public Control {
public:
    float value = 0;           ///< Change it with `SetValue`.
    Handle<Image> fill;        ///< Its fill amount shows the value.
    Handle<SceneObject> knob;  ///< A child that rides at the value; optional.
    Handler onChange;
    Multicast<float> changed;

    void SetValue(float newValue);

protected:
    void OnEnable() override { ShowValue(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool KeepsMovingFinger() const override { return true; }

private:
    void ShowValue();
};

}  // namespace engine
