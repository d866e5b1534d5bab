/*
 * Exercises the navigation grid and draws what comes back as debug lines. `OnStart` takes the two
 * movers from `playerTrs`, and `ScanAllMap` comes next, because the random nodes, reachable points
 * and paths are all read from the current grid. The path methods give a mover a destination and
 * start a search, or hand it a finished path; `OnFrame` keeps drawing the path that `ai` holds.
 */
#include "devtools/trials/a_star_test.h"

#include "devtools/trials/line_colors.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation_grid.h"
#include "engine/navigation/path_mover.h"
#include "engine/navigation/path_search.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/register_component.h"

namespace Quorvan::Test {
namespace {

constexpr float kMoverSpeed = 3;
constexpr float kFarAbove = 50;
constexpr float kWanderNearest = 1;
constexpr float kWanderFarthest = 3;
constexpr int kPointsPerNode = 100;

// Draws an upright cross that stays for three seconds; `reach` is the length of one arm, half the
// full width.
void Mark(Vec3 point, Color color, float reach = 0.3f) {
    constexpr float kSeconds = 3;
    DebugLines::Line(point - Vec3(reach, 0, 0), point + Vec3(reach, 0, 0), color, kSeconds);
    DebugLines::Line(point - Vec3(0, reach, 0), point + Vec3(0, reach, 0), color, kSeconds);
}

}  // namespace

REGISTER_COMPONENT(AStarTest, Component, box, playerTrs, centerPos, radius, ScanAllMap, RandomWanderInAnnularFunc,
                   ConstantPathFun, TryPickPoints, TryRandomNode, TryRandomPath, TryBreadthFirst);

void AStarTest::OnStart() {
    mLerpMover = playerTrs->Get<StraightPathMover>();
    ai = playerTrs->Get<PathMover>();
}

void AStarTest::OnFrame() {
    const Path& path = ai->CurrentPath();
    // Starts at 1 to join each point to the one before it, so a path of fewer than two points
    // draws nothing.
    for (std::size_t i = 1; i < path.size(); ++i)
        DebugLines::Line(ToVec3(path[i - 1]), ToVec3(path[i]), LineColor::kGreen);
}

void AStarTest::ScanAllMap() {
    // The size is rounded down to whole numbers: 10.7 by 6.2 becomes 10 by 6. The scan has to come
    // before the search below, which needs the grid.
    NavigationGrid::Current().Scan(box->Bounds().Centre(), Vec2Int(glm::floor(box->size)), 1);
    mLerpMover->maxSpeed = kMoverSpeed;
    mLerpMover->destination = playerTrs->Position() + Vec3(0, kFarAbove, 0);
    mLerpMover->SearchPath();
}

Vec3 AStarTest::PickRandomPointInCircle(const SceneObject& /*around*/, float circleRadius) {
    return ToVec3(Random::InUnitCircle() * circleRadius);
}

Vec3 AStarTest::PickRandomPointInAnnular(const SceneObject& around, float minimum, float maximum) {
    // For 1 to 3, the random vector is up to 2 long; adding the minimum to its length while
    // keeping its direction turns a length of 0.5 into 1.5, and 2 into 3.
    const Vec2 beyondMinimum = Random::InUnitCircle() * (maximum - minimum);
    return around.Position() + ToVec3(Normalized(beyondMinimum) * (glm::length(beyondMinimum) + minimum));
}

void AStarTest::RandomWanderInAnnularFunc() {
    // Leaves a walk in progress alone, so repeated calls pick a new goal only after the last one
    // is reached.
    if (ai->HasPath() && !ai->HasReachedEnd()) return;
    ai->destination = PickRandomPointInAnnular(*playerTrs, kWanderNearest, kWanderFarthest);
    ai->SearchPath();
}

Vec3 AStarTest::GetRandomNodeInGraph() {
    const NavigationGrid& grid = NavigationGrid::Current();
    randomNode = grid.RandomNode();
    return ToVec3(grid.CentreOf(randomNode));
}

void AStarTest::RandomPathFunc(float searchLength, float spread) {
    mLerpMover->SetPath(FindRandomPath(NavigationGrid::Current(), Object().Position2D(), searchLength, spread));
}

void AStarTest::ConstantPathFun(float searchLength) {
    const NavigationGrid& grid = NavigationGrid::Current();
    const std::vector<Vec2> points =
        RandomPointsOn(grid, NodesWithinLength(grid, Object().Position2D(), searchLength), 1);
    // With no point to go to, the mover keeps its old destination.
    if (points.empty()) return;
    ai->destination = ToVec3(points.front());
    ai->SearchPath();
}

std::vector<Vec2> AStarTest::BreadthFirstSearchFunc(Vec3 centre, int nodeDistance) {
    const NavigationGrid& grid = NavigationGrid::Current();
    const std::vector<GridNode> nodes = NodesWithinSteps(grid, ToVec2(centre), nodeDistance);
    // The count grows with the area found: 12 nodes ask for 1200 points.
    return RandomPointsOn(grid, nodes, static_cast<int>(nodes.size()) * kPointsPerNode);
}

void AStarTest::TryPickPoints() {
    Mark(PickRandomPointInCircle(*playerTrs, radius), LineColor::kRed);
    Mark(PickRandomPointInAnnular(*playerTrs, kWanderNearest, kWanderFarthest), LineColor::kYellow);
}

void AStarTest::TryRandomNode() {
    Mark(GetRandomNodeInGraph(), Color::White());
}

void AStarTest::TryBreadthFirst() {
    constexpr float kDot = 0.02f;
    // The cast drops the fraction, so a radius of 2.9 searches two steps.
    for (const Vec2& point : BreadthFirstSearchFunc(centerPos, static_cast<int>(radius)))
        Mark(ToVec3(point), LineColor::kYellow, kDot);
}

}  // namespace Quorvan::Test
