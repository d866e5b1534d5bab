#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/object_template.h"

namespace engine {

class Component;
class World;
struct ComponentClass;

/// Makes objects from their descriptions in three passes, so that every field and reference is set before any hook
/// runs: the tree and its components, then the fields, then the hooks. One that is dropped before `Finish` takes its
/// objects with it.
class ObjectLoader {
public:
    explicit ObjectLoader(World& world) : world(world) {}
    ObjectLoader(const ObjectLoader&) = delete;
    ~ObjectLoader();

    SceneObject& Build(const Node& description, SceneObject* parent);

    /// Paths search no farther out than `scope`; null means the whole world.
    void SetFields(SceneObject* scope);

    /// Runs the hooks. `active` takes the place of the built objects' own flags.
    void Finish(std::optional<bool> active = std::nullopt);

private:
    /// A component, and one map of fields to lay over it.
    struct Fields {
        Component* component;
        const ComponentClass* description;
        const Node* values;
    };

    void Apply(const Node& description, SceneObject& object);
    void ApplyTemplate(const Node& name, SceneObject& object);
    void ApplyComponent(const Node& entry, SceneObject& object);
    void ApplyOverrides(const Node& overrides, SceneObject& object);
    static void ApplyProperty(const Node& entry, SceneObject& object);

    World& world;
    std::vector<SceneObject*> tops;
    std::vector<Fields> fields;
    std::vector<std::string_view> openTemplates;
};

}  // namespace engine
