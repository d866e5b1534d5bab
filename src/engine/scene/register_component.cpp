/*
 * Keeps the table of component classes, looked up by type or by name. Searches for a member or an
 * ancestor climb by looking up the base's type, and end at a base that was not registered.
 */
#include "engine/scene/register_component.h"

#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, ComponentClass> byType;
    // Keys and values refer into the entries of `byType`, whose nodes stay in place when that map
    // grows.
    std::unordered_map<std::string_view, const ComponentClass*> byName;
};

Registry& TheRegistry() {
    // Built on first use, as registrations run while other source files' statics are still being
    // set up.
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentClass::Register(ComponentClass description) {
    Registry& registry = TheRegistry();
    // A type registered twice keeps its first entry, whose name is then taken, so that throws too.
    const ComponentClass& kept = registry.byType.emplace(description.type, std::move(description)).first->second;
    if (!registry.byName.emplace(kept.name, &kept).second) {
        throw std::logic_error("two component classes are named " + kept.name);
    }
}

const ComponentClass* ComponentClass::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentClass* ComponentClass::Of(std::type_index type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

const ComponentClass::Member* ComponentClass::FindMember(std::string_view memberName) const {
    const auto found = std::ranges::find(members, memberName, &Member::name);
    if (found != members.end()) return &*found;
    const ComponentClass* parent = Of(base);
    return parent ? parent->FindMember(memberName) : nullptr;
}

bool ComponentClass::IsA(const ComponentClass& other) const {
    if (this == &other) return true;
    const ComponentClass* parent = Of(base);
    return parent && parent->IsA(other);
}

}  // namespace engine
