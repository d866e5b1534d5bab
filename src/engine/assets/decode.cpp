/*
 * The parts of decoding that need no template: enumerations, colours, the components of vectors,
 * and names for assets written in place. The templates in decode.h pick one by the type being
 * filled, and input that does not fit ends in a failure reported at its node.
 */
#include "engine/assets/decode.h"

#include <fmt/format.h>

#include <cctype>

namespace engine::detail {

long long DecodeEnum(const Node& node, std::span<const EnumMember> members) {
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        if (node.text == member.name) return member.value;
        names.emplace_back(member.name);
    }
    const bool isNumber =
        !node.text.empty() && (std::isdigit(static_cast<unsigned char>(node.text[0])) || node.text[0] == '-');
    // A number is taken even if no member has it. An enumeration without described members can be
    // read only as a number.
    if (isNumber || members.empty()) return node.AsInt();
    node.Fail(fmt::format("expected one of {}, found '{}'", fmt::join(names, ", "), node.text));
}

Color DecodeColor(const Node& node) {
    const std::vector<Node>& channels = node.items;
    // A list of three is opaque, with alpha 1. Lists of other lengths fall through to the hex test
    // on the node's text.
    if (node.IsList() && (channels.size() == 3 || channels.size() == 4)) {
        return {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
                channels.size() == 4 ? channels[3].AsFloat() : 1};
    }
    if (const std::optional<Color> color = Color::FromHex(node.text)) return *color;
    node.Fail("expected a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, or [r, g, b, a]");
}

std::array<const Node*, 3> VectorParts(const Node& node, int length) {
    // A null part tells the caller to leave that component as it is, so a map may give only "y".
    if (node.IsMap()) return {node.Find("x"), node.Find("y"), node.Find("z")};
    // One number fills each component: 2 becomes (2, 2) or (2, 2, 2).
    if (node.IsScalar()) return {&node, &node, &node};
    const std::vector<Node>& items = node.items;
    if (items.size() < 2 || std::ssize(items) > length) {
        node.Fail(length == 2 ? "expected [x, y]" : "expected [x, y] or [x, y, z]");
    }
    return {&items[0], &items[1], items.size() == 3 ? &items[2] : nullptr};
}

void FailUnknownKey(const Node& entry) {
    entry.Fail(fmt::format("unknown field '{}'", entry.key));
}

std::string InlineAssetName(const Node& node) {
    // The empty name makes Content::Cached skip sharing. With a file, decoding the same place
    // again yields the same name and so the same asset.
    if (!node.file) return {};
    // The address of the file's name tells apart two texts that were parsed under the same one.
    return fmt::format("{}:{}:{}@{}", *node.file, node.line, node.column, fmt::ptr(node.file.get()));
}

}  // namespace engine::detail
