/*
 * Drives a component through its life: create, enable, start, disable and destroy. Refresh
 * compares what the flags and the object's activity call for with the present state and runs the
 * hooks for the difference, while Finish uses it to stop a component before destroying it. Hooks
 * passes contacts and overlaps to an object's components through Deliver.
 */
#include "engine/scene/component.h"

#include <boost/core/demangle.hpp>

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/scene/world.h"

namespace engine {

World& Component::GetWorld() const {
    return object->GetWorld();
}

const std::string& Component::ClassName() const {
    if (const ComponentClass* description = ComponentClass::Of(typeid(*this))) return description->name;
    // Map entries do not move when others are added, so the returned reference stays valid.
    static std::map<std::type_index, std::string> unregistered;
    return unregistered.try_emplace(typeid(*this), boost::core::demangle(typeid(*this).name())).first->second;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an object the flag is only stored, and the next Refresh takes it into account.
    if (object) Refresh();
}

void Component::DestroyComponent() {
    GetWorld().doomedComponents.emplace_back(this);
}

// Each step reads the state afresh, because the hook before it may have changed anything.
void Component::Refresh() {
    if (!created && !finished && object->IsActive()) {
        // Set before the hook, so that a Refresh from within OnCreate does not run it again.
        created = true;
        Guarded([this] { OnCreate(); });
    }
    const bool shouldRun = created && !finished && enabled && object->IsActive();
    if (running == shouldRun) return;
    // Also set first: a hook that leads back here is compared with the new state, not the old one.
    running = shouldRun;
    if (running) GetWorld().Enlist(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Start() {
    if (started || !running) return;
    started = true;
    GetWorld().Enlist(*this);
    Guarded([this] { OnStart(); });
}

void Component::Finish() {
    if (finished) return;
    // Setting this first makes Refresh disable a running component, so OnDisable comes before
    // OnDestroy. It also keeps one that was never created from being created now, and such a
    // component gets no OnDestroy.
    finished = true;
    Refresh();
    if (created) Guarded([this] { OnDestroy(); });
}

void Component::ReportFailure(const std::exception& failure) const {
    Log::Error("{} on {}: {}", ClassName(), object->Path(), failure.what());
}

template <class Argument>
void Hooks::Deliver(SceneObject& object, void (Component::*hook)(Argument&), Argument& argument, bool isEnd) {
    if (object.GetWorld().IsClosing()) return;
    // The index and the size are checked afresh each time round, since a hook may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // Makes sure that a running component has had OnStart before its first contact or overlap.
        component.Start();
        // An end also reaches a component that has stopped because its object went inactive, so
        // that it can close what a begin opened; one that is disabled, finished or never started
        // is passed over.
        const bool listens = isEnd ? component.started && component.enabled && !component.finished : component.running;
        if (listens) component.Guarded([&] { (component.*hook)(argument); });
    }
}

void Hooks::ContactBegin(SceneObject& object, const Contact& contact) {
    Deliver(object, &Component::OnContactBegin, contact, false);
}

void Hooks::ContactStay(SceneObject& object, const Contact& contact) {
    Deliver(object, &Component::OnContactStay, contact, false);
}

void Hooks::ContactEnd(SceneObject& object, const Contact& contact) {
    Deliver(object, &Component::OnContactEnd, contact, true);
}

void Hooks::OverlapBegin(SceneObject& object, Collider& other) {
    Deliver(object, &Component::OnOverlapBegin, other, false);
}

void Hooks::OverlapEnd(SceneObject& object, Collider& other) {
    Deliver(object, &Component::OnOverlapEnd, other, true);
}

}  // namespace engine
