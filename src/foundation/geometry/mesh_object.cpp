/*
 * Measures each triangle once, on construction, then uses the areas as weights to pick one and
 * draws a point within it.
 */
#include "foundation/geometry/mesh_object.h"

#include "foundation/utils/i_list_extensions.h"

namespace Quorvan {

Triangle::Triangle(Vec3 v0, Vec3 v1, Vec3 v2) : v0(v0), v1(v1), v2(v2) {
    const float a = glm::distance(v0, v1);
    const float b = glm::distance(v1, v2);
    const float c = glm::distance(v2, v0);
    const float half = (a + b + c) / 2;
    // Heron's formula. Rounding can take a flat triangle's product just below zero.
    area = std::sqrt(std::max(0.f, half * (half - a) * (half - b) * (half - c)));
}

MeshObject::MeshObject(std::vector<Triangle> triangles) : triangles(std::move(triangles)) {
    // `this->` is needed here: the parameter of the same name has been moved from.
    for (const Triangle& triangle : this->triangles) completeArea += triangle.area;
}

Vec3 MeshObject::RandomPointInMesh() const {
    const Triangle& triangle =
        IListExtensions::WeightedSelection(triangles, completeArea, [](const Triangle& each) { return each.area; });
    float r1 = Random::Float(0, 1);
    float r2 = Random::Float(0, 1);
    // Folds one half of the unit square onto the other, so that the third weight is not negative:
    // 0.8 and 0.6 become 0.2 and 0.4, which leaves 0.4 instead of -0.4.
    if (r1 + r2 >= 1) {
        r1 = 1 - r1;
        r2 = 1 - r2;
    }
    return r1 * triangle.v0 + r2 * triangle.v1 + (1 - r1 - r2) * triangle.v2;
}

}  // namespace Quorvan
