/*
 * Records where the object has been, drops points as they age, and draws what remains as a ribbon.
 */
#include "engine/render/trail_renderer.h"

#include "engine/render/batcher.h"
#include "engine/render/ramp.h"
#include "engine/render/ribbon.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(TrailRenderer, AnimatedRenderer, time, startWidth, endWidth, colors, additive, emitting);

namespace {

// Keeps a slow or resting object from piling up points almost on top of each other.
constexpr float kShortestStep = 0.02f;

}  // namespace

void TrailRenderer::OnDisable() {
    AnimatedRenderer::OnDisable();
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    // All points age alike and new ones enter at the front, so the oldest is at the back and
    // trimming can stop at the first young one.
    for (Point& point : points) point.age += seconds;
    while (!points.empty() && points.back().age >= time) points.pop_back();
    if (!emitting || time <= 0) return;

    const Vec2 position = Object().Position2D() + Object().TotalDrawOffset();
    if (points.empty() || glm::distance(points.front().position, position) >= kShortestStep)
        points.push_front({position, 0});
}

void TrailRenderer::Draw(Batcher& batcher) {
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size());
    for (const Point& point : points) {
        // Age as a share of the lifetime: 0.05 of 0.2 seconds gives 0.25, which with the default
        // widths makes the band 0.225 wide there.
        const float life = point.age / time;
        ribbon.push_back({point.position, Lerp(startWidth, endWidth, life), SampleRamp(colors, life, Color::White())});
    }
    batcher.SetTransform(Placement());
    DrawRibbon(batcher, ribbon, additive);
}

}  // namespace engine
