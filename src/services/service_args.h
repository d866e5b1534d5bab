#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/assets/node.h"

namespace Quorvan {

/// The named arguments of a call, in order, for the `ServiceLog`.
inline engine::Node ServiceArgs(std::initializer_list<std::pair<std::string, std::string>> arguments) {
    using engine::Node;
    Node map = Node::Make(Node::Kind::Map);
    for (const auto& [name, value] : arguments) map.Set(name, Node::Make(Node::Kind::Text, value));
    return map;
}

}  // namespace Quorvan
