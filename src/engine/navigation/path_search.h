#pragma once

#include <vector>

#include "engine/navigation/navigation_grid.h"

// Every search answers at once. Each starts from the open node nearest its first point, goes in eight directions and
// cuts no corner. Lengths are world units.

namespace engine {

/// The points to go through in order, in straight lines.
using Path = std::vector<Vec2>;

/// The way from `from` to the reachable point nearest `to`, keeping `clearance` (at most half a node) from walls.
/// On a grid with no open node it is the straight line.
Path FindPath(const NavigationGrid& grid, Vec2 from, Vec2 to, float clearance);

/// The way to a random node that lies between `length` and `length + spread` away; to the farthest when none is so far.
Path FindRandomPath(const NavigationGrid& grid, Vec2 from, float length, float spread);

/// The nodes that a way of at most `length` reaches, nearest first.
std::vector<GridNode> NodesWithinLength(const NavigationGrid& grid, Vec2 from, float length);

/// The nodes that at most `steps` steps reach, breadth first.
std::vector<GridNode> NodesWithinSteps(const NavigationGrid& grid, Vec2 from, int steps);

/// `count` random points, each on a random one of `nodes`; none when there are no nodes.
std::vector<Vec2> RandomPointsOn(const NavigationGrid& grid, const std::vector<GridNode>& nodes, int count);

}  // namespace engine
