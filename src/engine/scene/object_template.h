#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// Where a new copy of a template goes. It is there before any of its hooks run.
struct Spawn {
    SceneObject* parent = nullptr;  ///< The copy keeps the template's local transform under it.
    std::optional<Vec3> position;   ///< In the world.
    std::optional<Quat> rotation;   ///< In the world.
    std::optional<bool> active;     ///< In place of the template's own flag.
};

/// A content file that describes one object and its children: see docs/content/objects.md.
class ObjectTemplate {
public:
    /// Turns a file in some other format into a plain object description.
    using Translator = std::function<Node(const Node&)>;

    ObjectTemplate(std::string name, Node description);

    /// `name` is the file's path in the content folder, without ".yaml". Prefer `LoadAsset`, which keeps the result.
    static std::shared_ptr<ObjectTemplate> Load(std::string_view name);

    /// Sends every template file that has the top-level key `key` through `translator` when it is loaded.
    static bool RegisterFormat(std::string key, Translator translator);

    const std::string& Name() const { return name; }
    const Node& Description() const { return description; }

    /// A new copy, whose `OnCreate` and `OnEnable` hooks have run. A mistake in the file throws `ContentError` and
    /// leaves nothing behind.
    SceneObject& Instantiate(const Spawn& spawn = {}) const;

private:
    std::string name;
    Node description;
};

}  // namespace engine
