/*
 * Holds an object description in its plain form and stamps copies of it into a world. Other
 * formats are translated once, in the constructor, so `Instantiate` and the loader deal with one
 * kind of description only.
 */
#include "engine/scene/object_template.h"

#include <map>

#include "engine/assets/content.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// A local static is built at first use, so formats can be registered during static initialisation
// in any order.
std::map<std::string, ObjectTemplate::Translator>& Formats() {
    static std::map<std::string, ObjectTemplate::Translator> formats;
    return formats;
}

}  // namespace

ObjectTemplate::ObjectTemplate(std::string name, Node source) : name(std::move(name)), description(std::move(source)) {
    // Formats are tried in the order of their keys, and each sees the result of the translations
    // before it.
    for (const auto& [key, translate] : Formats()) {
        if (description.Find(key)) description = translate(description);
    }
    description.AsMap();
    if (!description.Find("name")) {
        // The default name is the last part of the path: "doors/Gate" gives "Gate". Without a
        // slash, `rfind` gives `npos`, which plus 1 is 0, so the whole name is used. `this->`
        // matters, as the parameter has been moved from.
        description.Set("name", Node::Make(Node::Kind::Text, this->name.substr(this->name.rfind('/') + 1)));
    }
}

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(std::string_view name) {
    const std::string file = std::string(name) + ".yaml";
    return std::make_shared<ObjectTemplate>(std::string(name), Node::ParseYaml(Content::Get().Read(file), file));
}

bool ObjectTemplate::RegisterFormat(std::string key, Translator translator) {
    // The first registration of a key stays; a second one changes nothing and returns false.
    return Formats().emplace(std::move(key), std::move(translator)).second;
}

SceneObject& ObjectTemplate::Instantiate(const Spawn& spawn) const {
    ObjectLoader loader(spawn.parent ? spawn.parent->GetWorld() : World::Current());
    SceneObject& object = loader.Build(description, spawn.parent);
    // The copy is its own scope, so its references cannot reach objects outside it.
    loader.SetFields(&object);
    // Placed after the fields and before `Finish`, so that hooks already see the final position.
    if (spawn.position) object.SetPosition(*spawn.position);
    if (spawn.rotation) object.SetRotation(*spawn.rotation);
    loader.Finish(spawn.active);
    return object;
}

}  // namespace engine
