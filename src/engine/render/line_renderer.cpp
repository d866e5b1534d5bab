/*
 * Draws a line as a ribbon whose width runs evenly from point to point, whatever the distances
 * between them.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/ribbon.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(LineRenderer, Renderer, points, local, startWidth, endWidth, color, additive);

void LineRenderer::Draw(Batcher& batcher) {
    if (points.size() < 2) return;
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : points) {
        // The ribbon's size so far is the index of this point, so three points give 0, 0.5 and 1.
        // The check for two points keeps the divisor above zero.
        const float along = static_cast<float>(ribbon.size()) / static_cast<float>(points.size() - 1);
        ribbon.push_back({ToVec2(point), Lerp(startWidth, endWidth, along), color});
    }
    if (!local) batcher.SetTransform(Placement());
    DrawRibbon(batcher, ribbon, additive);
}

}  // namespace engine
