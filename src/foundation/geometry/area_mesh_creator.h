#pragma once

#include "foundation/geometry/mesh_object.h"

namespace Quorvan::MeshCreator {

/// An area outlined by objects placed in the scene.
class AreaMeshCreator : public Component {
public:
    MeshObject meshObject;  ///< In this object's space. Whoever uses the area builds it.
    Handle<SceneObject> outSidePointsParent;

    /// The parent of the outline's points, made on first use.
    SceneObject& pointsCenter();
    std::vector<Vec3> GetPoints() { return GetChildrenPositions(pointsCenter()); }
    static std::vector<Vec3> GetChildrenPositions(const SceneObject& parent);

    /// In the world.
    Vec3 GetRandomPointInside() const { return Object().ToWorld(meshObject.RandomPointInMesh()); }
    void ForcePointsFlat();
};

}  // namespace Quorvan::MeshCreator
