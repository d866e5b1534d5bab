#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace engine {

/// A node of the grid, by column and row from the bottom left.
using GridNode = Vec2Int;

/// A world's map of where things can fly: square nodes, each open or blocked. Until the first scan it has no nodes and
/// nothing is in the way.
class NavigationGrid : public System {
public:
    struct Nearest {
        GridNode node;
        Vec2 point;  ///< The point of that node closest to the one asked about.
    };

    static NavigationGrid& Current() { return World::Current().Get<NavigationGrid>(); }

    /// Lays out `nodes` columns and rows around `centre`. A node is blocked by a solid collider on one of the
    /// `obstacles` layers of `layers.yaml`, unless that hangs under a body: such things move or vanish.
    void Scan(Vec2 centre, Vec2Int nodes, float newNodeSize);

    Vec2Int Size() const { return size; }
    float NodeSize() const { return nodeSize; }
    bool IsEmpty() const { return regions.empty(); }
    std::size_t NodeCount() const { return regions.size(); }
    std::size_t IndexOf(GridNode node) const { return static_cast<std::size_t>(node.y) * size.x + node.x; }

    /// The node under `point`, or the nearest one on the grid's edge; open or not.
    GridNode NodeAt(Vec2 point) const;
    Vec2 CentreOf(GridNode node) const { return origin + (Vec2(node) + 0.5f) * nodeSize; }
    bool IsOpen(GridNode node) const { return RegionOf(node) != kBlocked; }

    /// The nearest open node. When there is none, `point` comes back as it is.
    Nearest NearestOpen(Vec2 point) const;
    /// The nearest of the nodes that can be reached from the open node `from`.
    Nearest NearestReachable(Vec2 point, GridNode from) const;

    GridNode RandomNode() const;  ///< Open or not.
    Vec2 RandomPointOn(GridNode node) const;

    /// Whether a square of this half-width can go straight between the two points over open nodes only.
    bool IsClear(Vec2 from, Vec2 to, float clearance) const;

private:
    static constexpr int kBlocked = 0;
    static constexpr int kUnsorted = -1;

    int RegionOf(GridNode node) const;
    void FindRegions();
    template <class Accept>
    Nearest NearestWhere(Vec2 point, const Accept& accept) const;

    Vec2 origin{0, 0};
    Vec2Int size{0, 0};
    float nodeSize = 1;
    std::vector<int> regions;  ///< Open nodes that are joined share a positive number.
};

}  // namespace engine
