#pragma once

#include "foundation/game.h"

namespace Quorvan {

struct Triangle {
    Vec3 v0, v1, v2;
    float area = 0;

    Triangle(Vec3 v0, Vec3 v1, Vec3 v2);
};

/// A set of triangles to draw points from.
struct MeshObject {
    std::vector<Triangle> triangles;
    float completeArea = 0;

    explicit MeshObject(std::vector<Triangle> triangles = {});

    /// Uniform over the whole area. Throws std::invalid_argument when there is none.
    Vec3 RandomPointInMesh() const;
};

}  // namespace Quorvan
