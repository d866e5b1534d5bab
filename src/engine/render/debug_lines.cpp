/*
 * Keeps line segments for a while and draws them as ribbons of constant width in pixels. The
 * static `Line` reaches the component that `OnCreate` registered with the render system, and does
 * nothing when there is none or it is not running.
 */
#include "engine/render/debug_lines.h"

#include <limits>

#include "engine/render/batcher.h"
#include "engine/render/render_system.h"
#include "engine/render/ribbon.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"

namespace engine {

REGISTER_COMPONENT(DebugLines, Renderer, );

namespace {

constexpr float kWidthInPixels = 1.5f;

}  // namespace

DebugLines::DebugLines() {
    sortingOrder = std::numeric_limits<int>::max();
    unlit = true;
}

void DebugLines::Line(Vec3 from, Vec3 to, Color color, float seconds) {
    DebugLines* display = World::Current().Get<RenderSystem>().debugLines;
    if (display == nullptr || !display->IsRunning()) return;
    display->lines.push_back({ToVec2(from), ToVec2(to), color, Time::FrameCount(), Time::Now() + seconds});
}

void DebugLines::OnCreate() {
    RenderSystem::Of(*this).debugLines = this;
}

void DebugLines::OnLateFrame() {
    // Both conditions are needed: a line of 0 seconds has already reached its end time when added,
    // and only its frame number keeps it until drawn.
    std::erase_if(lines,
                  [](const Segment& line) { return line.frame != Time::FrameCount() && line.endTime <= Time::Now(); });
}

void DebugLines::Draw(Batcher& batcher) {
    batcher.SetTransform(Placement());
    // Needs the transform set above. At 30 pixels per unit the width is 0.05 units.
    const float width = kWidthInPixels / batcher.PixelsPerUnit();
    for (const Segment& line : lines) {
        const RibbonPoint ends[] = {{line.from, width, line.color}, {line.to, width, line.color}};
        DrawRibbon(batcher, ends, false);
    }
}

}  // namespace engine
