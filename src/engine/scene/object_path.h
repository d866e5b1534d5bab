#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class SceneObject;

/// "a/b/c" gives "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path);

/// The shallowest object in the trees of `tops` that has the path's first name and, at any depth, the rest under it.
SceneObject* FindNearest(std::vector<SceneObject*> tops, std::string_view path);

}  // namespace engine
