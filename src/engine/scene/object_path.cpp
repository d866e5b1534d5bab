/*
 * Resolves the object paths that content writes, relative to the object that owns the field. The
 * search starts at the owner and widens one ancestor at a time until it reaches the scope, or the
 * whole world if there is none. A path that leads nowhere fails at its node, so callers of the two
 * `Resolve` functions get a usable result or an exception.
 */
#include "engine/scene/object_path.h"

#include <fmt/core.h>

#include <boost/core/demangle.hpp>

#include "engine/assets/decode.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

SceneObject* FindOutwards(SceneObject& start, const SceneObject* scope, std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    if (first == "." || first == "..") {
        // "." stays at the start and ".." goes to its parent, but never out of the scope: ".." at
        // the scope itself finds nothing.
        SceneObject* next = first == "." ? &start : &start == scope ? nullptr : start.Parent();
        return !next || rest.empty() ? next : FindOutwards(*next, scope, rest);
    }
    // Each ancestor is asked for the path below it, so a close match wins over a distant one.
    for (SceneObject* around = &start; around; around = around->Parent()) {
        if (SceneObject* found = around->Descendant(path)) return found;
        // At the scope the search ends, with a last look through its whole tree that can also
        // match the scope's own name.
        if (around == scope) return FindNearest({around}, path);
    }
    return start.GetWorld().FindObject(path);
}

}  // namespace

std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // A path without a slash has an empty rest, which callers take as its last step.
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

SceneObject* FindNearest(std::vector<SceneObject*> tops, std::string_view path) {
    const auto [first, rest] = SplitPath(path);
    std::vector<SceneObject*> queue = std::move(tops);
    // Breadth first: children join the end of the queue, so shallower objects are seen sooner. The
    // loop uses an index because the insertion may move the vector's storage.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        SceneObject* object = queue[i];
        if (object->name == first) {
            // An object with the right name but without the rest of the path below it does not end
            // the search.
            if (SceneObject* found = rest.empty() ? object : object->Descendant(rest)) return found;
        }
        queue.insert(queue.end(), object->Children().begin(), object->Children().end());
    }
    return nullptr;
}

SceneObject& detail::ResolveObject(const Node& path, const DecodeContext& context) {
    if (!context.owner) path.Fail("an object cannot be referred to from here");
    SceneObject* found = FindOutwards(*context.owner, context.scope, path.AsText());
    if (!found) path.Fail(fmt::format("no object '{}' is to be found from '{}'", path.text, context.owner->name));
    return *found;
}

void* detail::ResolveComponent(const Node& path, const DecodeContext& context, const std::type_info& type,
                               void* (*find)(SceneObject&)) {
    SceneObject& object = ResolveObject(path, context);
    // `find` does the typed lookup and hides the type behind `void*`; `type` serves only the
    // message.
    void* component = find(object);
    if (!component) path.Fail(fmt::format("'{}' has no {}", object.Path(), boost::core::demangle(type.name())));
    return component;
}

}  // namespace engine
