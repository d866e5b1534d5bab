#pragma once

#include <vector>

#include "engine/core/multicast.h"
#include "engine/scene/handler.h"
#include "engine/ui/control.h"

namespace engine {

class ToggleGroup;

/// A control that is on or off. A change runs the handler that content named, then the listeners.
class Toggle : public Control {
public:
    bool isOn = false;  ///< Change it with `SetOn`.
    Handle<ToggleGroup> group;
    Handle<Graphic> targetGraphic;             ///< Its main picture, for whoever wants to restyle it.
    std::vector<Handle<SceneObject>> whenOn;   ///< Active only while it is on.
    std::vector<Handle<SceneObject>> whenOff;  ///< Active only while it is off.
    Handler onChange;
    Multicast<bool> changed;

    /// In a group, the toggle that was on reports first. The last one on in a group that must have one stays on, and
    /// reports that again.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }
    /// Reports the present state, as after a change.
    void Notify();
    void SetGroup(ToggleGroup* newGroup);

protected:
    void OnLoaded() override;
    void OnEnable() override { ShowState(); }
    void OnTap() override { SetOn(!isOn); }

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);
    void ShowState();
};

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    bool allowNone = false;  ///< Whether the toggle that is on can be switched off.

    const std::vector<Handle<Toggle>>& Toggles() const { return toggles; }
    /// Works whatever `allowNone` says; the toggle that was on reports it.
    void SwitchAllOff() { SwitchOthersOff(nullptr, true); }

private:
    friend class Toggle;

    void SwitchOthersOff(const Toggle* kept, bool notify);

    std::vector<Handle<Toggle>> toggles;
};

}  // namespace engine
