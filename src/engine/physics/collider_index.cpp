/*
 * Files the running colliders in one Box2D tree per layer, so that a question costs only the
 * layers it concerns. `FollowLayerChanges` files a collider anew when its object has changed
 * layer, and `Refresh` moves those whose shape has changed. `Near` and `Overlaps` read the trees
 * and shapes as they are, so both steps must come first.
 */
#include "engine/physics/collider_index.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

b2AABB ToBox2D(const Rect& rect) {
    return {engine::ToBox2D(rect.min), engine::ToBox2D(rect.max)};
}

template <class Visit>
void Query(const b2DynamicTree& tree, const Rect& area, const Visit& visit) {
    struct Callback {
        const b2DynamicTree& tree;
        const Visit& visit;

        bool QueryCallback(int proxy) const {
            visit(*static_cast<ColliderState*>(tree.GetUserData(proxy)));
            // Returning false would end the query at the first find.
            return true;
        }
    } callback{tree, visit};
    tree.Query(&callback, ToBox2D(area));
}

bool CanOverlap(const ColliderState& a, const ColliderState& b) {
    // Two colliders without a body must not count as one thing, hence the test for null before the
    // comparison.
    const bool areOneThing = (a.body && a.body == b.body) || &a.collider.Object() == &b.collider.Object();
    return (a.collider.isTrigger || b.collider.isTrigger) && !areOneThing;
}

}  // namespace

ColliderIndex::ColliderIndex() {
    for (int layer = 0; layer < kLayerCount; ++layer) layers[layer].meets = Layers::MetBy(layer);
}

void ColliderIndex::Add(ColliderState& state) {
    all.push_back(&state);
    Plant(state);
}

void ColliderIndex::Remove(ColliderState& state) {
    std::erase(all, &state);
    Uproot(state);
}

void ColliderIndex::Plant(ColliderState& state) {
    state.layer = state.collider.Object().layer;
    Layer& layer = layers.at(state.layer);
    state.proxy = layer.tree.CreateProxy(ToBox2D(state.Refresh().Bounds()), &state);
    state.indexedVersion = state.ShapeVersion();
    layer.members.push_back(&state);
}

void ColliderIndex::Uproot(ColliderState& state) {
    // Goes by the layer that `Plant` stored, since the proxy belongs to that tree even when the
    // object has moved to another layer.
    layers[state.layer].tree.DestroyProxy(state.proxy);
    std::erase(layers[state.layer].members, &state);
}

void ColliderIndex::FollowLayerChanges() {
    for (ColliderState* state : all) {
        if (state->layer == state->collider.Object().layer) continue;
        Uproot(*state);
        Plant(*state);
    }
}

void ColliderIndex::Refresh(LayerMask mask) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (!mask.Has(layer)) continue;
        for (ColliderState* state : layers[layer].members) {
            const Rect& bounds = state->Refresh().Bounds();
            // Stores the new version and compares the old one with it; equal means that the tree
            // already has these bounds.
            if (std::exchange(state->indexedVersion, state->ShapeVersion()) == state->ShapeVersion()) continue;
            layers[layer].tree.MoveProxy(state->proxy, ToBox2D(bounds), b2Vec2(0, 0));
        }
    }
}

std::vector<ColliderState*> ColliderIndex::Near(const Rect& area, LayerMask mask) const {
    std::vector<ColliderState*> found;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (mask.Has(layer)) Query(layers[layer].tree, area, [&](ColliderState& state) { found.push_back(&state); });
    }
    // The order of a tree's answers depends on how it was built; the ids give one that does not.
    std::ranges::sort(found, {}, &ColliderState::id);
    return found;
}

std::vector<std::pair<ColliderState*, ColliderState*>> ColliderIndex::Overlaps() const {
    std::vector<std::pair<ColliderState*, ColliderState*>> pairs;
    for (int first = 0; first < kLayerCount; ++first) {
        if (layers[first].members.empty()) continue;
        for (int second = first; second < kLayerCount; ++second) {
            if (!Meet(first, second)) continue;
            // The smaller crowd asks: 3 triggers against 500 colliders take 3 queries, not 500.
            const bool firstIsSmaller = layers[first].members.size() < layers[second].members.size();
            const Layer& few = layers[firstIsSmaller ? first : second];
            const Layer& many = layers[firstIsSmaller ? second : first];
            for (ColliderState* asker : few.members) {
                Query(many.tree, asker->LastShape().Bounds(), [&](ColliderState& other) {
                    // Within one layer each member asks and also finds itself. Of ids 4 and 7, the
                    // pair is kept when 4 asks and dropped when 7 does.
                    if (first == second && other.id <= asker->id) return;
                    if (!CanOverlap(*asker, other) || !asker->LastShape().Touches(other.LastShape())) return;
                    pairs.push_back(asker->id < other.id ? std::pair(asker, &other) : std::pair(&other, asker));
                });
            }
        }
    }
    return pairs;
}

}  // namespace engine
