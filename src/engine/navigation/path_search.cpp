/*
 * Finds ways over the navigation grid and picks places within reach. One search, Flood, serves all
 * of it: its limits make it head for a goal, stop at a cost or count steps. It runs entirely in
 * its constructor, and the callers then read the nodes it reached, their costs and the ways back.
 * FindPath adds the exact end points to the node centres and then drops the points that a straight
 * line can skip.
 */
#include "engine/navigation/path_search.h"

#include <array>
#include <limits>
#include <optional>
#include <queue>
#include <utility>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
constexpr float kUnlimited = std::numeric_limits<float>::max();
constexpr float kMostClearance = 0.49f;  ///< In nodes: a gap of one node must stay passable.
// IsClear counts a node that the square merely borders as covered, so a point pushed off a wall
// has to stop slightly short of touching it.
constexpr float kWallMargin = 0.005f;    ///< In nodes.
constexpr std::array<GridNode, 8> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

/// A cheapest-first search from one node. A straight step costs 1.
class Flood {
public:
    struct Limits {
        float diagonalCost = kDiagonal;
        float mostCost = kUnlimited;
        std::optional<GridNode> goal;  ///< Heads for it, and stops there.
    };

    std::vector<GridNode> reached;  ///< In the order they were settled.

    Flood(const NavigationGrid& grid, Vec2 from, const Limits& limits)
        : grid(grid), limits(limits), start(grid.NearestOpen(from).node), visits(grid.NodeCount()) {
        // With no open node on the grid, the start is blocked and `reached` stays empty.
        if (grid.IsOpen(start)) Offer(start, start, 0);
        while (!frontier.empty()) {
            const GridNode node = frontier.top().node;
            frontier.pop();
            // A node is queued again whenever a cheaper way to it turns up. The cheapest entry
            // comes out first, and the later ones are skipped here.
            if (std::exchange(visits[grid.IndexOf(node)].isSettled, true)) continue;
            reached.push_back(node);
            if (node == limits.goal) break;
            Spread(node);
        }
    }

    float CostOf(GridNode node) const { return visits[grid.IndexOf(node)].cost; }

    /// The centres of the nodes from the start to a reached node.
    Path WayTo(GridNode node) const {
        // Follows the links back from the node to the start, hence the reversal. Only a reached
        // node has links that lead there.
        Path way{grid.CentreOf(node)};
        while (node != start) {
            node = visits[grid.IndexOf(node)].previous;
            way.push_back(grid.CentreOf(node));
        }
        std::ranges::reverse(way);
        return way;
    }

private:
    struct Visit {
        float cost = kUnlimited;
        GridNode previous{0, 0};
        bool isSettled = false;
    };
    struct Candidate {
        float estimate;
        GridNode node;

        // Turned round because a priority queue puts the greatest element on top, and the lowest
        // estimate has to come out first.
        bool operator<(const Candidate& other) const { return estimate > other.estimate; }
    };

    void Spread(GridNode node) {
        for (const GridNode& step : kSteps) {
            if (!grid.IsOpen(node + step)) continue;
            const bool isDiagonal = step.x != 0 && step.y != 0;
            // Both nodes beside a diagonal must be open, so a way never cuts the corner of a wall.
            if (isDiagonal && !(grid.IsOpen({node.x + step.x, node.y}) && grid.IsOpen({node.x, node.y + step.y})))
                continue;
            Offer(node + step, node, CostOf(node) + (isDiagonal ? limits.diagonalCost : 1));
        }
    }

    void Offer(GridNode node, GridNode previous, float cost) {
        Visit& visit = visits[grid.IndexOf(node)];
        if (visit.isSettled || cost >= visit.cost || cost > limits.mostCost) return;
        visit = {cost, previous};
        // The estimate is the length of the way over an empty grid: 5 columns and 2 rows left make
        // 3 straight steps and 2 diagonals, about 5.83. It never exceeds the real cost, so the
        // goal is first settled by a cheapest way. Without a goal it is 0, and nodes settle in
        // order of cost.
        const Vec2 left = glm::abs(limits.goal.value_or(node) - node);
        frontier.push({cost + std::max(left.x, left.y) + (kDiagonal - 1) * std::min(left.x, left.y), node});
    }

    const NavigationGrid& grid;
    Limits limits;
    GridNode start;
    std::vector<Visit> visits;
    std::priority_queue<Candidate> frontier;
};

/// The point moved within its node, where need be, to keep `clearance` from the walls around.
Vec2 OffWalls(const NavigationGrid& grid, const NavigationGrid::Nearest& place, float clearance) {
    if (grid.IsClear(place.point, place.point, clearance)) return place.point;
    const Vec2 centre = grid.CentreOf(place.node);
    // How far the point may stray from the centre. At the greatest clearance FindPath allows, 0.49
    // nodes, this is still 0.005 nodes, so the clamp's bounds never cross.
    const Vec2 play(grid.NodeSize() * (0.5f - kWallMargin) - clearance);
    return glm::clamp(place.point, centre - play, centre + play);
}

/// Leaves out every point that a clear straight line can pass by.
Path Straightened(const NavigationGrid& grid, const Path& way, float clearance) {
    Path straight{way.front()};
    for (std::size_t i = 1; i + 1 < way.size(); ++i) {
        // Point i is kept only when the line from the last kept point to point i + 1 is not clear.
        if (!grid.IsClear(straight.back(), way[i + 1], clearance)) straight.push_back(way[i]);
    }
    straight.push_back(way.back());
    return straight;
}

}  // namespace

Path FindPath(const NavigationGrid& grid, Vec2 from, Vec2 to, float clearance) {
    const NavigationGrid::Nearest start = grid.NearestOpen(from);
    // No node is open, as before the first scan, so the path is just the target.
    if (!grid.IsOpen(start.node)) return {to};

    clearance = std::min(clearance, kMostClearance * grid.NodeSize());
    // A target inside a wall or in a closed-off area is replaced by the nearest point that can be
    // reached, so the search below always finds its goal.
    const NavigationGrid::Nearest goal = grid.NearestReachable(to, start.node);
    const Vec2 first = OffWalls(grid, start, clearance);
    const Vec2 last = OffWalls(grid, goal, clearance);
    if (grid.IsClear(first, last, clearance)) return {first, last};

    Path way = Flood(grid, from, {.goal = goal.node}).WayTo(goal.node);
    way.insert(way.begin(), first);
    way.push_back(last);
    return Straightened(grid, way, clearance);
}

Path FindRandomPath(const NavigationGrid& grid, Vec2 from, float length, float spread) {
    const Flood flood(grid, from, {.mostCost = (length + spread) / grid.NodeSize()});
    if (flood.reached.empty()) return {};
    const int count = static_cast<int>(flood.reached.size());
    const auto tooNear = std::ranges::count_if(
        flood.reached, [&](GridNode node) { return flood.CostOf(node) * grid.NodeSize() < length; });
    // Costs rise along `reached`, so the nodes that are too near come first and their count is the
    // index of the first one far enough. With 6 of 10 too near, the draw is from 6 to 9; with all
    // 10 too near, it is the last and farthest.
    return flood.WayTo(flood.reached[Random::Int(std::min(static_cast<int>(tooNear), count - 1), count)]);
}

std::vector<GridNode> NodesWithinLength(const NavigationGrid& grid, Vec2 from, float length) {
    return Flood(grid, from, {.mostCost = length / grid.NodeSize()}).reached;
}

std::vector<GridNode> NodesWithinSteps(const NavigationGrid& grid, Vec2 from, int steps) {
    // With diagonals at the price of a straight step, cost equals the number of steps. The start
    // itself, at cost 0, is included.
    return Flood(grid, from, {.diagonalCost = 1, .mostCost = static_cast<float>(steps)}).reached;
}

std::vector<Vec2> RandomPointsOn(const NavigationGrid& grid, const std::vector<GridNode>& nodes, int count) {
    std::vector<Vec2> points;
    for (int i = 0; i < count && !nodes.empty(); ++i) {
        // Nodes are drawn independently, so one may supply several points.
        points.push_back(grid.RandomPointOn(nodes[Random::Int(0, static_cast<int>(nodes.size()))]));
    }
    return points;
}

}  // namespace engine
