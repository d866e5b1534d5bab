#pragma once

#include <map>

#include "foundation/game.h"

namespace Quorvan {

/// Hands out plain scene objects by name: those that content has stocked, and then copies of "templates/Pool/<name>".
class SceneObjectPool : public Component {
public:
    static inline Handle<SceneObjectPool> Instance;

    std::map<std::string, std::vector<Handle<SceneObject>>> stock;

    /// The object is active and has no parent. Throws for a name that `stock` does not list.
    SceneObject& GetSceneObject(const std::string& name);
    SceneObject& GetSceneObject(const std::string& name, Vec3 position, Quat rotation);

private:
    void OnCreate() override { Instance = this; }
};

}  // namespace Quorvan
