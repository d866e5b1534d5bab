#pragma once

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"

namespace engine {
class BoxCollider;
class PathMover;
}  // namespace engine

namespace Quorvan {

/// Lays the path grid over each room, and picks points on it for enemies to head for.
class AStarMgr : public LazySingleton<AStarMgr> {
public:
    Handle<BoxCollider> boxBounds;
    Handle<SceneObject> playerTrs;
    Handle<PathMover> ai;      ///< The one that `RandomWanderInAnnularFunc` sends about.
    Vec2Int randomNode{0, 0};  ///< Chosen by the last query.

    /// One node to a world unit, over the box.
    void SetGraphDataAndScan(BoxCollider& box);

    /// A random point on the node under `position`.
    Vec3 GetNearstRandomPointInGrid(Vec3 position);
    /// A random point on any node, open or not.
    Vec3 GetRandomPointInGraph();

    /// An offset, not a position.
    static Vec3 PickRandomPointInCircle(const SceneObject& centre, float radius);
    static Vec3 PickRandomPointInAnnular(const SceneObject& centre, float innerRadius, float outerRadius);
    /// Sends `ai` to a point near the hero, unless it is still on its way somewhere.
    void RandomWanderInAnnularFunc();
};

}  // namespace Quorvan
