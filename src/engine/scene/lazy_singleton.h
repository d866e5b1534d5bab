#pragma once

#include "engine/scene/world.h"

namespace engine {

/// Looks in the main world with `find`, or else makes one with `add` on a new object that outlives scenes.
void FindOrCreateSingleton(Component* (*find)(const World&), Component& (*add)(SceneObject&));

/// The base of a service component reached through `T::Instance()`: the one placed in the scene, even on an inactive
/// object, or else one created on the spot.
template <class T>
class LazySingleton : public Component {
public:
    static T& Instance() {
        if (!instance) {
            FindOrCreateSingleton(
                [](const World& world) -> Component* { return instance = world.Find<T>(Search::IncludeInactive); },
                [](SceneObject& object) -> Component& {
                    auto component = std::make_unique<T>();
                    instance = component.get();  // Before its hooks run, which may ask for it.
                    return object.Add(std::move(component));
                });
        }
        return *instance;
    }

    /// The instance if anyone has asked for it yet; never creates one. For use while things are being destroyed.
    static T* Existing() { return instance; }

private:
    static inline Handle<T> instance;
};

}  // namespace engine
