/*
 * Scans the navigation grid over a box and picks random points on it or around an object. The scan
 * has to come before any wandering, because it also stores the hero's handle that the wander call
 * dereferences. Grid queries leave their node in `randomNode`, while the circle and ring picks
 * touch no member.
 */
#include "gameplay/enemies/a_star_mgr.h"

#include "engine/core/random.h"
#include "engine/navigation/navigation_grid.h"
#include "engine/navigation/path_mover.h"
#include "engine/physics/collider.h"
#include "engine/scene/register_component.h"
#include "foundation/state/global_proparty.h"

namespace Quorvan {

REGISTER_COMPONENT(AStarMgr, Component, ai);

void AStarMgr::SetGraphDataAndScan(BoxCollider& box) {
    constexpr float kNodeSize = 1;
    boxBounds = &box;
    NavigationGrid::Current().Scan(box.Bounds().Centre(), Vec2Int(box.size), kNodeSize);
    playerTrs = GlobalProparty::PlayerTrs;
}

Vec3 AStarMgr::GetNearstRandomPointInGrid(Vec3 position) {
    const NavigationGrid& grid = NavigationGrid::Current();
    randomNode = grid.NodeAt(ToVec2(position));
    return ToVec3(grid.RandomPointOn(randomNode));
}

Vec3 AStarMgr::GetRandomPointInGraph() {
    const NavigationGrid& grid = NavigationGrid::Current();
    randomNode = grid.RandomNode();
    return ToVec3(grid.RandomPointOn(randomNode));
}

Vec3 AStarMgr::PickRandomPointInCircle(const SceneObject& /*centre*/, float radius) {
    return ToVec3(Random::InUnitCircle() * radius);
}

Vec3 AStarMgr::PickRandomPointInAnnular(const SceneObject& centre, float innerRadius, float outerRadius) {
    // The offset is drawn in a disc as wide as the ring, then pushed outwards by the inner radius.
    // With radii 1 and 3, an offset of length 0.5 ends up 1.5 from the centre.
    const Vec2 beyondInner = Random::InUnitCircle() * (outerRadius - innerRadius);
    return ToVec3(centre.Position2D() + beyondInner + Normalized(beyondInner) * innerRadius);
}

void AStarMgr::RandomWanderInAnnularFunc() {
    constexpr float kNearest = 1;
    constexpr float kFarthest = 3;
    // A path still being walked is kept, so repeated calls do not change the target midway.
    if (ai->HasPath() && !ai->HasReachedEnd()) return;
    ai->destination = PickRandomPointInAnnular(*playerTrs, kNearest, kFarthest);
    ai->SearchPath();
}

}  // namespace Quorvan
