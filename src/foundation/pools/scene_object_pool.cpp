/*
 * Gives out objects by name, first from the stock and then as fresh copies of a template. Nothing
 * here puts an object back, so each one taken leaves the stock.
 */
#include "foundation/pools/scene_object_pool.h"

#include "engine/scene/object_template.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(SceneObjectPool, Component, stock);

SceneObject& SceneObjectPool::GetSceneObject(const std::string& name) {
    const auto stored = stock.find(name);
    // An empty list is enough to allow copies; a name with no list throws before any template is
    // loaded.
    if (stored == stock.end()) throw std::out_of_range("SceneObjectPool has no list named " + name);

    SceneObject* object = nullptr;
    if (stored->second.empty()) {
        object = &LoadAsset<ObjectTemplate>("templates/Pool/" + name)->Instantiate();
        object->name = name;
    } else {
        // The object is read out before the erase, which removes the handle it came from.
        object = &*stored->second.front();
        stored->second.erase(stored->second.begin());
    }
    object->SetActive(true);
    object->SetParent(nullptr);
    return *object;
}

SceneObject& SceneObjectPool::GetSceneObject(const std::string& name, Vec3 position, Quat rotation) {
    SceneObject& object = GetSceneObject(name);
    object.SetPosition(position);
    object.SetRotation(rotation);
    return object;
}

}  // namespace Quorvan
