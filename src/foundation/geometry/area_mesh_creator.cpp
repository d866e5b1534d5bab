/*
 * Keeps the outline of an area as child objects of one parent, and lists or flattens their
 * positions in the order of the children.
 */
#include "foundation/geometry/area_mesh_creator.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"

namespace Quorvan::MeshCreator {

REGISTER_COMPONENT(AreaMeshCreator, Component, outSidePointsParent);

SceneObject& AreaMeshCreator::pointsCenter() {
    if (!outSidePointsParent) {
        Log::Debug("创建点!");
        outSidePointsParent = &SceneObject::Create("Points", &Object());
    }
    return *outSidePointsParent;
}

std::vector<Vec3> AreaMeshCreator::GetChildrenPositions(const SceneObject& parent) {
    std::vector<Vec3> positions;
    for (const SceneObject* child : parent.Children()) positions.push_back(child->Position());
    return positions;
}

void AreaMeshCreator::ForcePointsFlat() {
    // The trip through Vec2 loses the third coordinate. The position is local, so the points
    // become flat relative to their parent.
    for (SceneObject* point : pointsCenter().Children())
        point->SetLocalPosition(ToVec3(ToVec2(point->LocalPosition())));
}

}  // namespace Quorvan::MeshCreator
