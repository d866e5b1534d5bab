/*
 * Builds object trees from content nodes and then brings them to life. `Build` makes objects and
 * components and merely queues the field values, `SetFields` decodes that queue, and `Finish` runs
 * the hooks, so the calls must come in that order. The queue keeps pointers to the nodes, which
 * must therefore outlive `SetFields`. Templates, overrides and children all pass through the same
 * recursive `Apply`, and later values are laid over earlier ones.
 */
#include "engine/scene/object_loader.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/scene/layers.h"
#include "engine/scene/register_component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// `value` is the default that decoding writes over: 0 for a position, 1 for a scale.
Vec3 DecodedOver(const Node& node, Vec3 value) {
    DecodeContext context;
    Decode(node, value, context);
    return value;
}

/// Children that had their parent's layer keep doing so.
void SetInheritedLayer(SceneObject& object, int layer) {
    // The children are compared with the old layer, so `object.layer` may change only after this
    // loop.
    for (SceneObject* child : object.Children()) {
        if (child->layer == object.layer) SetInheritedLayer(*child, layer);
    }
    object.layer = layer;
}

/// "BoxCollider#2" gives "BoxCollider" and 2.
std::pair<std::string_view, int> SplitOrdinal(std::string_view key) {
    const std::size_t hash = key.find('#');
    int ordinal = 1;
    // `from_chars` leaves the ordinal at 1 if no number follows the hash.
    if (hash != std::string_view::npos) std::from_chars(key.begin() + hash + 1, key.end(), ordinal);
    return {key.substr(0, hash), ordinal};
}

Component* FindExisting(const SceneObject& object, const ComponentClass& description, int ordinal) {
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // The ordinal is counted down on matches only: "#2" falls to 1 at the first match and to 0
        // at the second, which is returned. Derived classes count as matches.
        if (ComponentClass::Of(typeid(candidate))->IsA(description) && --ordinal == 0) return component.get();
    }
    return nullptr;
}

}  // namespace

ObjectLoader::~ObjectLoader() {
    // `Finish` empties `tops`, so this destroys objects only if loading stopped before that.
    world.DestroyNow({tops.begin(), tops.end()});
}

SceneObject& ObjectLoader::Build(const Node& description, SceneObject* parent) {
    // The object joins `tops` before its description is applied, so a failure halfway still gets
    // it destroyed.
    SceneObject& object = *tops.emplace_back(&world.NewObject(parent));
    object.layer = 0;
    Apply(description, object);
    return object;
}

void ObjectLoader::Apply(const Node& description, SceneObject& object) {
    // The template goes first wherever its key stands in the map, so that this description's own
    // entries are laid over it.
    if (const Node* name = description.Find("template")) ApplyTemplate(*name, object);
    for (const Node& entry : description.AsMap()) {
        // An upper-case first letter marks a component class. The cast is needed because `isupper`
        // is undefined for negative characters.
        if (std::isupper(static_cast<unsigned char>(entry.key[0]))) {
            ApplyComponent(entry, object);
        } else if (entry.key == "children") {
            // These are added to the children that a template has already made; changing one of
            // those takes `override`.
            for (const Node& child : entry.AsList()) Apply(child, world.NewObject(&object));
        } else if (entry.key == "override") {
            ApplyOverrides(entry, object);
        } else if (entry.key != "template") {
            ApplyProperty(entry, object);
        }
    }
}

void ObjectLoader::ApplyTemplate(const Node& name, SceneObject& object) {
    Asset<ObjectTemplate> source;
    detail::DecodeAsset(name, source);
    if (!source) name.Fail("expected a template's name");
    // `openTemplates` holds the chain being applied now. If A uses B and B uses A, the second A
    // finds "A, B" here and fails instead of recursing for ever. The same template used twice side
    // by side is fine, since each use is popped when it ends.
    if (std::ranges::count(openTemplates, source->Name()) > 0) name.Fail("the template contains itself");

    openTemplates.push_back(source->Name());
    Apply(source->Description(), object);
    openTemplates.pop_back();
}

void ObjectLoader::ApplyComponent(const Node& entry, SceneObject& object) {
    const auto [className, ordinal] = SplitOrdinal(entry.key);
    const ComponentClass* description = ComponentClass::Named(className);
    if (!description) entry.Fail(fmt::format("unknown component class '{}'", className));

    // A component that a template has already attached is reused, so an entry for it changes
    // fields and adds no second one.
    Component* component = FindExisting(object, *description, ordinal);
    if (!component) {
        if (!description->create) entry.Fail(fmt::format("{} is only a base for other classes", className));
        component = &object.Attach(description->create());
    }
    // One component may be queued several times, the template's map before the map that uses it,
    // so the user's values are decoded last and win.
    fields.push_back({component, description, &entry});
}

void ObjectLoader::ApplyOverrides(const Node& overrides, SceneObject& object) {
    for (const Node& entry : overrides.AsMap()) {
        // Only objects made so far can be found: those of the template, and those of a `children`
        // entry that stands above this one.
        SceneObject* target = object.Descendant(entry.key);
        if (!target) entry.Fail(fmt::format("there is no '{}' under '{}' to override", entry.key, object.name));
        Apply(entry, *target);
    }
}

void ObjectLoader::ApplyProperty(const Node& entry, SceneObject& object) {
    if (entry.key == "name") {
        object.name = entry.AsText();
    } else if (entry.key == "tag") {
        object.tag = entry.AsText();
    } else if (entry.key == "layer") {
        SetInheritedLayer(object, Layers::Number(entry));
    } else if (entry.key == "active") {
        object.activeSelf = entry.AsBool();
    } else if (entry.key == "position") {
        object.SetLocalPosition(DecodedOver(entry, Vec3(0)));
    } else if (entry.key == "rotation") {
        // A single number is a turn about the z axis.
        object.SetLocalEuler(entry.IsScalar() ? Vec3(0, 0, entry.AsFloat()) : DecodedOver(entry, Vec3(0)));
    } else if (entry.key == "scale") {
        object.SetLocalScale(DecodedOver(entry, Vec3(1)));
    } else {
        entry.Fail(
            fmt::format("unknown key '{}'; expected name, tag, layer, active, position, rotation, scale, template, "
                        "override, children or a component class",
                        entry.key));
    }
}

// Runs after the trees are complete, so a field may refer to an object described further down.
void ObjectLoader::SetFields(SceneObject* scope) {
    for (const auto& [component, description, values] : fields) {
        DecodeContext context{.owner = component->object, .scope = scope};
        for (const Node& entry : values->AsMap()) {
            const ComponentClass::Member* member = description->FindMember(entry.key);
            // A registered member is tried first, so a class with its own `enabled` member takes
            // that key over.
            if (member && member->decode) {
                member->decode(*component, entry, context);
            } else if (entry.key == "enabled") {
                // The flag is written directly and not through `SetEnabled`, because hooks have to
                // wait for `Finish`.
                component->enabled = entry.AsBool();
            } else {
                entry.Fail(fmt::format("{} has no field '{}'", description->name, entry.key));
            }
        }
    }
}

void ObjectLoader::Finish(std::optional<bool> active) {
    // From here on the destructor has nothing to destroy, and the objects belong to the world
    // alone.
    const std::vector<SceneObject*> loaded = std::exchange(tops, {});
    for (SceneObject* top : loaded) top->activeSelf = active.value_or(top->activeSelf);

    std::vector<Component*> components;
    const auto collect = [&](Component& component) { components.push_back(&component); };
    // The components are gathered before any hook runs, since a hook may change the tree being
    // walked.
    for (SceneObject* top : loaded) top->ForEachInChildren<Component>(collect, Search::IncludeInactive);
    // Every `OnLoaded` comes before the refresh below, and a standard exception in one does not
    // keep the others from running.
    for (Component* component : components) component->Guarded([&] { component->OnLoaded(); });

    components.clear();
    for (SceneObject* top : loaded) top->SpreadActive(components);
    SceneObject::RefreshInOrder(components);
    for (SceneObject* top : loaded) {
        // The parents that were there before hear of their new children last, once the children's
        // own hooks have run.
        if (top->parent) top->parent->Notify(&Component::OnChildrenChanged);
    }
}

}  // namespace engine
