/*
 * Supplies a missing service component on an object of its own in the main world.
 */
#include "engine/scene/lazy_singleton.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace engine {

void FindOrCreateSingleton(Component* (*find)(const World&), Component& (*add)(SceneObject&)) {
    World& world = Engine::Get().MainWorld();
    if (find(world)) return;

    const World::Scope scope(world);
    SceneObject& object = SceneObject::Create("Singleton");
    Scenes::KeepAcrossScenes(object);
    // The class name can be had only from the component, so the object starts under a placeholder
    // name.
    object.name = add(object).ClassName();
}

}  // namespace engine
