/*
 * Turns a drag along the track into a value from 0 to 1, shows it and tells the listeners.
 */
#include "engine/ui/slider.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Slider, Control, value, fill, knob, onChange);

void Slider::SetValue(float newValue) {
    newValue = Clamp01(newValue);
    // An unchanged value notifies nobody.
    if (newValue == value) return;
    value = newValue;
    ShowValue();
    onChange();
    changed(value);
}

void Slider::OnDrag(Vec2 point) {
    const Rect track = GetWidget().LocalRect();
    // On a track from -100 to 100, a point at 50 gives 0.75; points beyond the ends are clamped by
    // `SetValue`.
    if (track.Size().x > 0) SetValue((point.x - track.min.x) / track.Size().x);
}

void Slider::ShowValue() {
    if (fill) fill->fillAmount = value;
    if (knob) {
        const Rect track = GetWidget().LocalRect();
        knob->SetLocalPosition({Lerp(track.min.x, track.max.x, value), track.Centre().y, 0});
    }
}

}  // namespace engine
