/*
 * Tests a mover on a scanned navigation grid: path moves that go round an obstacle, straight moves
 * that stop at it, and the random points offered as targets. Position and the completion count are
 * checked separately, because reaching the target and running out of time are different events.
 */
#include "gameplay/enemies/move2_target.h"

#include "engine/navigation/navigation_grid.h"
#include "engine/physics/collider.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

/// A grid of 12 by 8 nodes round the origin, with a pillar from its floor to y = 2 between x = -1 and x = 1.
class MoverTest : public EngineTest {
protected:
    MoverTest() {
        Make("{DateTimeManager: {}}");
        // Centred at y = -1 and 6 high, the pillar spans y from -4 to 2. It has to exist before
        // the scan below, which records where the walls are.
        Make("{layer: SceneGoBoder, position: [0, -1], BoxCollider: {size: [2, 6]}}");
        auto& bounds =
            Make("{layer: Marker, BoxCollider: {size: [12.7, 8.2], isTrigger: true}}").Require<BoxCollider>();
        AStarMgr::Instance().SetGraphDataAndScan(bounds);
        mover.onTimeComplete.Add([this] { ++completions; });
    }

    Vec2 Position() const { return mover.Object().Position2D(); }

    // Initialised before the constructor's body runs, although written after it, so the listener
    // can be added there.
    Move2Target& mover = Make("{position: [-4, -2], Move2Target: {}}").Require<Move2Target>();
    int completions = 0;
};

TEST_F(MoverTest, APathMoveGoesRoundWallsAndEndsByTimeAlone) {
    EXPECT_EQ(NavigationGrid::Current().Size(), Vec2Int(12, 8));
    mover.DoPathMove({4, -2, 0}, 10, 4);
    float highest = -2;
    // 180 frames are 3 of the 4 seconds: long enough to arrive, too short to complete. The further
    // 1.1 s bring the completion.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        highest = std::max(highest, Position().y);
    }
    EXPECT_GT(highest, 2);
    EXPECT_LT(glm::distance(Position(), Vec2(4, -2)), 0.1f);
    EXPECT_EQ(completions, 0);
    Wait(1.1f);
    EXPECT_EQ(completions, 1);

    // A duration of 0 ends the move at once. The count stays at 1 because the listener was dropped
    // after the first completion.
    mover.DoPathMove({4, 0, 0}, 10, 0);
    Step(2);
    EXPECT_FALSE(mover.canMove);
    EXPECT_EQ(completions, 1) << "the next move starts without listeners";
}

TEST_F(MoverTest, AStraightMoveWaitsForBeginAndStopsAtTheRock) {
    // The target lies inside the pillar, so the mover has to stop at its left face, x = -1.
    mover.DoSimpleMove({-0.5f, -2, 0}, 10, 2);
    Wait(1);
    EXPECT_EQ(Position(), Vec2(-4, -2));
    mover.Begin();
    Wait(0.5f);
    EXPECT_NEAR(Position().x, -1, 0.01f);
    Wait(0.6f);
    // The 2 seconds count from DoSimpleMove, not from Begin: 1 + 0.5 + 0.6 = 2.1.
    EXPECT_EQ(completions, 1) << "its time ran on while it was stopped";
}

TEST_F(MoverTest, RandomPointsLieWhereTheyAreAskedFor) {
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 onNode = AStarMgr::Instance().GetNearstRandomPointInGrid({3.2f, 1.9f, 0});
        EXPECT_TRUE((Rect{{3, 1}, {4, 2}}).Contains(ToVec2(onNode)));
        const Vec3 inRing = AStarMgr::PickRandomPointInAnnular(mover.Object(), 1, 3);
        // Distances from 1 to 3 are the same as 2 give or take 1; the extra 0.001 absorbs
        // rounding.
        EXPECT_NEAR(glm::distance(ToVec2(inRing), Position()), 2, 1.001f);
    }
}

}  // namespace
}  // namespace Quorvan
