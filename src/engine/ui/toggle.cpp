/*
 * Switches toggles and holds each group to its rule. `Set` settles with the group what the new
 * state may be, and `Apply` stores it, shows it and reports it last, so handlers find the new
 * state in place.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(Toggle, Control, isOn, group, targetGraphic, whenOn, whenOff, onChange);
REGISTER_COMPONENT(ToggleGroup, Component, allowNone);

void Toggle::Notify() {
    onChange();
    changed(isOn);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group) std::erase(group->toggles, this);
    group = newGroup;
    if (group) group->toggles.emplace_back(this);
}

void Toggle::OnLoaded() {
    // Content fills in `group` alone; this enters the toggle in the group's list, without doubling
    // an entry that is there.
    SetGroup(group);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn) return;
    if (group) {
        const auto isOtherOn = [this](const Toggle* other) { return other && other != this && other->isOn; };
        on = on || (!group->allowNone && std::ranges::none_of(group->toggles, isOtherOn));
        // Stored before the others go off, so their handlers already see this one on.
        isOn = on;
        if (on) group->SwitchOthersOff(this, notify);
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    isOn = on;
    ShowState();
    if (notify) Notify();
}

void Toggle::ShowState() {
    for (const Handle<SceneObject>& object : whenOn) object->SetActive(isOn);
    for (const Handle<SceneObject>& object : whenOff) object->SetActive(!isOn);
}

void ToggleGroup::SwitchOthersOff(const Toggle* kept, bool notify) {
    // A copy, since a handler may call `SetGroup` and change the list during the loop.
    for (Toggle* toggle : std::vector(toggles)) {
        if (toggle && toggle != kept && toggle->isOn) toggle->Apply(false, notify);
    }
}

}  // namespace engine
