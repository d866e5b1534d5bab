/*
 * Lays square nodes over the world, marks those that obstacles reach into, and floods the rest
 * into numbered regions, so that asking whether one node can be reached from another takes a
 * comparison of two numbers. Scan rebuilds everything; the queries read only its result, so
 * obstacles that move later go unnoticed until the next scan. Nodes off the grid count as blocked,
 * which lets searches step over the edge without a check of their own.
 */
#include "engine/navigation/navigation_grid.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

/// The part of a node's width that an obstacle must reach into; one that only borders the node leaves it open.
constexpr float kScannedShare = 0.9f;

/// Keeps a point on a node's edge from being rounded into the next node.
constexpr float kEdgeInset = 1e-3f;

}  // namespace

void NavigationGrid::Scan(Vec2 centre, Vec2Int nodes, float newNodeSize) {
    size = glm::max(nodes, Vec2Int(0));
    nodeSize = newNodeSize;
    const Rect area = Rect::Around(centre, Vec2(size) * nodeSize);
    origin = area.min;
    // Unsorted nodes already count as open, because IsOpen only compares with `kBlocked`; the
    // obstacle loop below relies on that.
    regions.assign(static_cast<std::size_t>(size.x) * size.y, kUnsorted);
    if (IsEmpty()) return;

    for (const ColliderState* obstacle :
         World::Current().Get<PhysicsSystem>().CollidersNear(area, Layers::Obstacles())) {
        if (obstacle->collider.isTrigger || obstacle->collider.Body()) continue;
        const Shape& shape = obstacle->LastShape();
        // NodeAt clamps to the grid, so an obstacle that sticks out visits only nodes that exist.
        // The bounds merely pick candidates; the touch test on the real shape decides.
        const GridNode first = NodeAt(shape.Bounds().min);
        const GridNode last = NodeAt(shape.Bounds().max);
        for (GridNode node = first; node.y <= last.y; ++node.y) {
            for (node.x = first.x; node.x <= last.x; ++node.x) {
                const Rect scanned = Rect::Around(CentreOf(node), Vec2(nodeSize * kScannedShare));
                if (IsOpen(node) && shape.Touches(Shape::Box(scanned))) regions[IndexOf(node)] = kBlocked;
            }
        }
    }
    FindRegions();
}

void NavigationGrid::FindRegions() {
    int region = kBlocked;
    std::vector<GridNode> pending;
    for (GridNode seed(0); seed.y < size.y; ++seed.y) {
        for (seed.x = 0; seed.x < size.x; ++seed.x) {
            if (RegionOf(seed) != kUnsorted) continue;
            ++region;
            for (pending = {seed}; !pending.empty();) {
                const GridNode node = pending.back();
                pending.pop_back();
                // A node can be pushed by several neighbours before it is popped, so it is checked
                // again here. The same test drops blocked neighbours and those off the grid.
                if (RegionOf(node) != kUnsorted) continue;
                regions[IndexOf(node)] = region;
                // Four directions are enough: the path search takes a diagonal only when both
                // nodes beside it are open, so it can't join regions that this keeps apart.
                for (const GridNode& step : {GridNode(1, 0), {-1, 0}, {0, 1}, {0, -1}}) pending.push_back(node + step);
            }
        }
    }
}

int NavigationGrid::RegionOf(GridNode node) const {
    const bool isOnGrid = node.x >= 0 && node.y >= 0 && node.x < size.x && node.y < size.y;
    return isOnGrid ? regions[IndexOf(node)] : kBlocked;
}

GridNode NavigationGrid::NodeAt(Vec2 point) const {
    // The lower bound is applied last, so an empty grid gives node (0, 0) instead of -1. With
    // nodes of size 2 and the origin at 0, x = 5 falls in column 2.
    return glm::max(glm::min(glm::floor((point - origin) / nodeSize), Vec2(size - 1)), Vec2(0));
}

// Searches square rings outwards, until no node of the next ring can be nearer.
template <class Accept>
NavigationGrid::Nearest NavigationGrid::NearestWhere(Vec2 point, const Accept& accept) const {
    const GridNode middle = NodeAt(point);
    const Vec2 half(nodeSize / 2 - kEdgeInset);
    // Stays the answer when no node is accepted.
    Nearest nearest{middle, point};
    float least = std::numeric_limits<float>::infinity();

    // A node in ring r is at least r - 1 nodes away from the point. With nodes of size 1 and a
    // best distance of 0.4, ring 1 is still searched but ring 2 is not.
    for (int ring = 0; ring < std::max(size.x, size.y) && static_cast<float>(ring - 1) * nodeSize < least; ++ring) {
        for (int y = -ring; y <= ring; ++y) {
            // The top and bottom rows of a ring are walked in full, the rows between only at both
            // ends. Ring 0 counts as a full row, so the step is never 0.
            for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
                const GridNode node = middle + GridNode(x, y);
                if (!accept(node)) continue;
                const Vec2 closest = glm::clamp(point, CentreOf(node) - half, CentreOf(node) + half);
                if (const float distance = glm::distance(closest, point); distance < least) {
                    least = distance;
                    nearest = {node, closest};
                }
            }
        }
    }
    return nearest;
}

NavigationGrid::Nearest NavigationGrid::NearestOpen(Vec2 point) const {
    return NearestWhere(point, [this](GridNode node) { return IsOpen(node); });
}

NavigationGrid::Nearest NavigationGrid::NearestReachable(Vec2 point, GridNode from) const {
    // `from` has to be open: blocked nodes share one number too, and would all be accepted.
    return NearestWhere(point, [this, region = RegionOf(from)](GridNode node) { return RegionOf(node) == region; });
}

GridNode NavigationGrid::RandomNode() const {
    return {Random::Int(0, size.x), Random::Int(0, size.y)};
}

Vec2 NavigationGrid::RandomPointOn(GridNode node) const {
    return origin + (Vec2(node) + Vec2{Random::Value(), Random::Value()}) * nodeSize;
}

// Row by row, looks at the columns that the square covers while it is within that row.
bool NavigationGrid::IsClear(Vec2 from, Vec2 to, float clearance) const {
    const Vec2 a = (from - origin) / nodeSize;
    const Vec2 b = (to - origin) / nodeSize;
    const float half = clearance / nodeSize;
    const auto cell = [](float coordinate) { return static_cast<int>(std::floor(coordinate)); };
    const auto xAt = [&](float y, float whenLevel) {
        // A level line has no slope to solve for, so its two calls give the two ends, and the row
        // covers the whole stretch.
        return Lerp(a.x, b.x, a.y == b.y ? whenLevel : Clamp01((y - a.y) / (b.y - a.y)));
    };

    for (int row = cell(std::min(a.y, b.y) - half); row <= cell(std::max(a.y, b.y) + half); ++row) {
        // The square touches this row while its centre is between half below and half above it.
        // With a half-width of 0.25, row 2 is touched from y = 1.75 to 3.25.
        const float x0 = xAt(static_cast<float>(row) - half, 0);
        const float x1 = xAt(static_cast<float>(row) + 1 + half, 1);
        // The upper bound is inclusive, so a square whose edge lies exactly on the next column
        // counts as covering it.
        for (int column = cell(std::min(x0, x1) - half); column <= cell(std::max(x0, x1) + half); ++column) {
            if (!IsOpen({column, row})) return false;
        }
    }
    return true;
}

}  // namespace engine
