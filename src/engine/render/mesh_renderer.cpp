/*
 * Draws a mesh by expanding its indexed triangles into separate corners, already in world space.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/batcher.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer, Renderer, vertices, triangles, color);

void MeshRenderer::Draw(Batcher& batcher) {
    const Vec2 shift = Object().TotalDrawOffset();
    std::vector<Vertex> corners;
    corners.reserve(triangles.size());
    // An index outside the vertices throws from at() instead of reading past the end.
    for (const int index : triangles)
        corners.push_back({ToVec2(Object().ToWorld(vertices.at(index))) + shift, {}, color});
    // The corners already include the object's placement, which would otherwise be applied twice.
    batcher.SetTransform(Placement());
    batcher.DrawTriangles({}, corners);
}

}  // namespace engine
