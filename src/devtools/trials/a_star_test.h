#pragma once

#include "foundation/game.h"

namespace engine {
class BoxCollider;
class PathMover;
class StraightPathMover;
}  // namespace engine

namespace Quorvan::Test {

/// Tries out the grid and its searches. Start with `ScanAllMap`; lengths are world units.
class AStarTest : public Component {
public:
    Handle<BoxCollider> box;        ///< The area to scan.
    Handle<SceneObject> playerTrs;  ///< Carries a `StraightPathMover`.
    Vec3 centerPos{0};
    float radius = 0;

    /// Scans the grid and sends the mover as far up as it can get.
    void ScanAllMap();
    static Vec3 PickRandomPointInCircle(const SceneObject& around, float circleRadius);  ///< Around the origin.
    static Vec3 PickRandomPointInAnnular(const SceneObject& around, float minimum, float maximum);
    void RandomWanderInAnnularFunc();
    Vec3 GetRandomNodeInGraph();
    void RandomPathFunc(float searchLength, float spread);
    void ConstantPathFun(float searchLength);
    /// A hundred random points for each node within `nodeDistance` steps of `centre`.
    static std::vector<Vec2> BreadthFirstSearchFunc(Vec3 centre, int nodeDistance);

    // For the scene's buttons: these take their arguments from the fields, and mark what they find.
    void TryPickPoints();
    void TryRandomNode();
    void TryRandomPath() { RandomPathFunc(radius, radius); }
    void TryBreadthFirst();

private:
    void OnStart() override;
    void OnFrame() override;

    Handle<StraightPathMover> mLerpMover;
    Handle<PathMover> ai;
    Vec2Int randomNode{0, 0};
};

}  // namespace Quorvan::Test
