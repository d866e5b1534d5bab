/*
 * Builds a small walled room, scans it into the navigation grid and checks lookups, searches and
 * the movers that follow paths. The grid reflects the colliders as they stood at the last Scan, so
 * a test that adds some scans again. Expected nodes and distances can be read off the map in the
 * fixture.
 */
#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/navigation/path_mover.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

/// A room of 12 by 8 nodes with its bottom left corner at the origin, and a sealed cell at (10, 6).
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        const std::string_view rows[] = {
            ".........###",  //
            "....#....#.#",  //
            "....#....###",  //
            "....#.......",  //
            "....####.#..",  //
            "....#...#...",  //
            "....#.......",  //
            "....#.......",
        };
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 12; ++x) {
                // The map's first row is the top of the room, so y counts from the last row up.
                // Each wall is centred half a unit into its node.
                if (rows[7 - y][x] != '#') continue;
                Make(fmt::format("{{layer: SceneGoBoder, position: [{}, {}], BoxCollider: {{}}}}", x + 0.5, y + 0.5));
            }
        }
        grid.Scan({6, 4}, {12, 8}, 1);
    }

    NavigationGrid& grid = NavigationGrid::Current();
};

TEST_F(NavigationTest, NearestOpenPointIsThePointItselfOrOnTheClosestOpenNode) {
    // The wall in column 4 spans x from 4 to 5: 4.2 goes back to its left edge and 4.9 on to its
    // right one.
    const std::pair<Vec2, Vec2> cases[] = {
        {{3.7f, 2.2f}, {3.7f, 2.2f}}, {{4.2f, 1.5f}, {4, 1.5f}}, {{4.9f, 1.5f}, {5, 1.5f}}, {{-30, 2.5f}, {0, 2.5f}}};
    for (const auto& [asked, expected] : cases) {
        const NavigationGrid::Nearest nearest = grid.NearestOpen(asked);
        EXPECT_NEAR(glm::distance(nearest.point, expected), 0, 0.01f) << asked.x;
        EXPECT_TRUE(grid.IsOpen(grid.NodeAt(nearest.point)));
    }
}

TEST_F(NavigationTest, TriggersAndThingsOnBodiesDoNotBlock) {
    Make("{layer: SceneGoBoder, position: [1.5, 1.5], BoxCollider: {isTrigger: true}}");
    Make("{layer: SceneGoBoder, position: [1.5, 1.5], BoxCollider: {}, RigidBody: {type: Kinematic}}");
    grid.Scan({6, 4}, {12, 8}, 1);
    EXPECT_TRUE(grid.IsOpen({1, 1}));
    EXPECT_FALSE(grid.IsOpen({4, 1}));
}

TEST_F(NavigationTest, AFollowerGetsAnywhereWithoutTouchingAWallEvenWhenPushed) {
    SceneObject& bat = Make("{position: [1.5, 0.5], PathFollower: {maxSpeed: 20, acceleration: 200, radius: 0.4}}");
    PathMover& mover = bat.Require<PathMover>();
    // An ASSERT in here leaves just the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE. The
    // circle is a little smaller than the follower's radius of 0.4 and cannot find the bat, which
    // has no collider.
    const auto fly = [&] {
        for (int frame = 0; frame < 300 && !mover.HasReachedEnd(); ++frame) {
            Step();
            ASSERT_TRUE(Physics::OverlapCircle(bat.Position2D(), 0.35f, LayerMask::All()).empty());
        }
        ASSERT_TRUE(mover.HasReachedEnd());
    };

    for (int trip = 0; trip < 60; ++trip) {
        const GridNode node = grid.RandomNode();
        mover.destination = ToVec3(grid.RandomPointOn(node));
        mover.SearchPath();
        ASSERT_NO_FATAL_FAILURE(fly());
        // Random nodes include walls and the sealed cell, where the mover ends elsewhere; arrival
        // is checked for the others.
        if (grid.IsOpen(node) && node != GridNode(10, 6)) {
            EXPECT_EQ(grid.NodeAt(bat.Position2D()), node);
        }
    }

    bat.SetPosition({6.5f, 1.5f, 0});
    mover.destination = {11.5f, 0.5f, 0};
    mover.SearchPath();
    // Puts the bat on the far side of the wall after the search, so the path it was given no
    // longer starts where it is.
    bat.SetPosition({1.5f, 0.5f, 0});
    ASSERT_NO_FATAL_FAILURE(fly());
    EXPECT_EQ(bat.Position(), mover.destination);
}

TEST_F(NavigationTest, AStraightMoverKeepsItsSpeedAndStopsShortOfASealedCell) {
    SceneObject& bat = Make("{position: [6.5, 6.5], StraightPathMover: {maxSpeed: 3, destination: [10.4, 6.5, 0]}}");
    bat.Require<PathMover>().SearchPath();
    // 20 frames at speed 3 should cover 1 unit, a third of a second's way.
    Step(20);
    EXPECT_NEAR(bat.Position().x, 7.5f, 0.06f);
    Wait(2);
    EXPECT_EQ(grid.NodeAt(bat.Position2D()), GridNode(8, 6));
}

TEST_F(NavigationTest, SearchesSpreadByLengthOrByStepsAndNeverThroughWalls) {
    // Within length 1 lie the node and its 4 straight neighbours, as a diagonal is 1.41 long. A
    // step may be diagonal, which gives 3 by 3 nodes.
    EXPECT_EQ(NodesWithinLength(grid, {1.5f, 3.5f}, 1).size(), 5u);
    EXPECT_EQ(NodesWithinSteps(grid, {1.5f, 3.5f}, 1).size(), 9u);
    // Two steps would reach columns 1 to 5, but the wall in column 4 leaves 3 columns of 3 nodes.
    EXPECT_EQ(NodesWithinSteps(grid, {3.5f, 0.5f}, 2).size(), 9u);
    EXPECT_EQ(NodesWithinSteps(grid, {10.5f, 6.5f}, 9).size(), 1u);

    for (int draw = 0; draw < 20; ++draw) {
        const Path path = FindRandomPath(grid, {0.5f, 0.5f}, 4, 2);
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
        EXPECT_GE(length, 4 - 1e-3f);
        EXPECT_LE(length, 6 + 1e-3f);
    }
}

}  // namespace
