#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct DecodeContext;
struct Node;

/// A set of layers. Content writes one name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {1u << (layer & 31)}; }
    static LayerMask Named(std::string_view name);

    constexpr bool Has(int layer) const { return (bits & Only(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
    void Decode(const Node& node, DecodeContext& context);
};

/// The layers of `layers.yaml`, and which of them meet in physics.
class Layers {
public:
    static int Number(std::string_view name);  ///< Throws `ContentError` for an unknown name.
    static int Number(const Node& name);
    static LayerMask MetBy(int layer);
    static LayerMask Obstacles();  ///< The layers that paths go around.
};

}  // namespace engine
