#pragma once

// Private to the engine.

#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <vector>

#include "engine/physics/collider_state.h"
#include "engine/scene/layers.h"

namespace engine {

/// Finds the running colliders by place. Each layer has a tree of its own, so that a crowd whose members cannot meet
/// each other costs no more than its size.
class ColliderIndex {
public:
    ColliderIndex();

    void Add(ColliderState& state);
    void Remove(ColliderState& state);

    /// Oldest first.
    const std::vector<ColliderState*>& All() const { return all; }
    bool Meet(int layer, int other) const { return layers[layer].meets.Has(other); }
    LayerMask MetBy(int layer) const { return layers[layer].meets; }

    void FollowLayerChanges();

    /// Catches up with the moves and shapes of the colliders on the given layers, at no cost for the others.
    void Refresh(LayerMask mask);

    /// Those whose bounds may reach `area`, oldest first, as of the last refresh.
    std::vector<ColliderState*> Near(const Rect& area, LayerMask mask) const;

    /// Every touching pair that the layers allow and that holds a trigger, as of the last refresh; older one first.
    std::vector<std::pair<ColliderState*, ColliderState*>> Overlaps() const;

private:
    struct Layer {
        b2DynamicTree tree;
        std::vector<ColliderState*> members;
        LayerMask meets;
    };

    void Plant(ColliderState& state);
    void Uproot(ColliderState& state);

    static constexpr int kLayerCount = 32;
    std::array<Layer, kLayerCount> layers;
    std::vector<ColliderState*> all;
};

}  // namespace engine
