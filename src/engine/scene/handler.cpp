/*
 * Turns the text that content writes for a handler into a stored call. Decoding splits the text
 * into class, method and argument, finds a component of that class around the owner, and binds the
 * method to it with the argument already read. Running the handler later only makes the stored
 * call, so spelling mistakes show up at load time and not at the first use.
 */
#include "engine/scene/handler.h"

#include <fmt/core.h>

#include "engine/scene/register_component.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Component* FindOn(const SceneObject& object, const ComponentClass& wanted) {
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // `typeid` of a reference gives the object's dynamic class, so a component of a class
        // derived from `wanted` matches too.
        const ComponentClass* actual = ComponentClass::Of(typeid(candidate));
        if (actual && actual->IsA(wanted)) return component.get();
    }
    return nullptr;
}

Component* FindUnder(const std::vector<SceneObject*>& objects, const ComponentClass& wanted) {
    for (const SceneObject* object : objects) {
        if (Component* found = FindOn(*object, wanted)) return found;
        if (Component* found = FindUnder(object->Children(), wanted)) return found;
    }
    return nullptr;
}

// Searches in widening rings: the owner and its ancestors, then what lies below each of them, then
// the whole world if there is no scope. `context.owner` must not be null.
Component* FindTarget(const DecodeContext& context, const ComponentClass& wanted) {
    std::vector<const SceneObject*> outwards{context.owner};
    while (outwards.back() != context.scope && outwards.back()->Parent()) outwards.push_back(outwards.back()->Parent());

    for (const SceneObject* object : outwards) {
        if (Component* found = FindOn(*object, wanted)) return found;
    }
    for (const SceneObject* object : outwards) {
        if (Component* found = FindUnder(object->Children(), wanted)) return found;
    }
    return context.scope ? nullptr : FindUnder(context.owner->GetWorld().Roots(), wanted);
}

}  // namespace

void Handler::operator()() const {
    if (call) call();
}

void Handler::Decode(const Node& node, DecodeContext& context) {
    // Cleared first, so a null node or a failure further down leaves the handler unset.
    call = nullptr;
    if (node.IsNull()) return;

    const std::string& text = node.AsText();
    const std::size_t dot = text.find('.');
    // Without a bracket this is the text's size, so the one test `dot >= bracket` catches both a
    // missing dot and a dot inside the argument.
    const std::size_t bracket = std::min(text.find('('), text.size());
    const bool hasBrackets = bracket < text.size();
    if (dot >= bracket || hasBrackets != text.ends_with(')') || !context.owner) {
        node.Fail("expected Class.Method or Class.Method(argument)");
    }
    const std::string className = text.substr(0, dot);
    // For "Door.Open(2)" the dot is at 4 and the bracket at 9 of 12 characters: the method is the
    // 4 characters from 5, the argument the 1 character from 10.
    const std::string methodName = text.substr(dot + 1, bracket - dot - 1);
    Node argument = node;
    argument.text = hasBrackets ? text.substr(bracket + 1, text.size() - bracket - 2) : "";
    // Empty brackets and no brackets both give a null argument.
    argument.kind = argument.text.empty() ? Node::Kind::Null : Node::Kind::Plain;

    const ComponentClass* wanted = ComponentClass::Named(className);
    if (!wanted) node.Fail(fmt::format("unknown component class '{}'", className));
    const ComponentClass::Member* method = wanted->FindMember(methodName);
    if (!method || !method->bind) node.Fail(fmt::format("{} has no handler '{}'", className, methodName));
    const Handle<Component> target = FindTarget(context, *wanted);
    if (!target) node.Fail(fmt::format("no {} is to be found from '{}'", className, context.owner->name));

    // The handle is tested at each call, since the component may be destroyed while the handler is
    // still held.
    call = [target, bound = method->bind(*target, argument, context)] {
        if (target) bound();
    };
}

}  // namespace engine
