/*
 * Reads the layer table and answers questions about it by name or number. A layer's number is its
 * position in the list of names and also its bit in a mask, so reordering the names renumbers the
 * layers. Lookups go through one table asset, and an unknown name fails with the list of known
 * ones.
 */
#include "engine/scene/layers.h"

#include <fmt/format.h>

#include "engine/assets/decode.h"

namespace engine {
namespace {

// One layer for each bit of `LayerMask::bits`. `LayerMask::Only` wraps larger numbers round, so
// layer 32 would share a bit with layer 0.
constexpr std::size_t kMostLayers = 32;

struct LayerTable {
    std::vector<std::string> names;
    std::array<LayerMask, kMostLayers> meets;
    LayerMask obstacles;

    static const LayerTable& Get() { return *LoadAsset<LayerTable>("layers"); }

    int Number(const Node& name, const std::string& text) const {
        const auto found = std::ranges::find(names, text);
        if (found == names.end()) {
            name.Fail(fmt::format("expected a layer ({}), found '{}'", fmt::join(names, ", "), text));
        }
        return static_cast<int>(found - names.begin());
    }

    void Decode(const Node& file, DecodeContext& context) {
        // The names come first because `Number` looks the other two sections up in them.
        engine::Decode(file.At("layers"), names, context);
        // This has to precede the rows below, which use layer numbers as indices into `meets`.
        if (names.size() > kMostLayers) file.At("layers").Fail("expected at most 32 layers");
        for (const Node& name : file.At("obstacles").AsList()) {
            obstacles = obstacles | LayerMask::Only(Number(name, name.AsText()));
        }
        for (const Node& row : file.At("meets").AsMap()) {
            const int layer = Number(row, row.key);
            for (const Node& item : row.AsList()) {
                const int other = Number(item, item.AsText());
                // Both directions are set, so content needs to write a pair only once. If layer 1
                // lists layer 2, `meets[1]` gains the value 4 and `meets[2]` the value 2.
                meets[layer] = meets[layer] | LayerMask::Only(other);
                meets[other] = meets[other] | LayerMask::Only(layer);
            }
        }
    }
};

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
    return Only(Layers::Number(name));
}

void LayerMask::Decode(const Node& node, DecodeContext&) {
    if (node.IsScalar()) {
        *this = node.text == "all" ? All() : Only(Layers::Number(node));
        return;
    }
    *this = {};
    for (const Node& name : node.AsList()) *this = *this | Only(Layers::Number(name));
}

int Layers::Number(std::string_view name) {
    // The name is wrapped in a node so that both overloads fail in the same way.
    return Number(Node::Make(Node::Kind::Text, std::string(name)));
}

int Layers::Number(const Node& name) {
    return LayerTable::Get().Number(name, name.AsText());
}

LayerMask Layers::MetBy(int layer) {
    // `at` throws for a number outside 0 to 31; a number in that range without a name gives an
    // empty mask.
    return LayerTable::Get().meets.at(layer);
}

LayerMask Layers::Obstacles() {
    return LayerTable::Get().obstacles;
}

}  // namespace engine
