#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class Batcher;

struct RibbonPoint {
    Vec2 position;
    float width;
    Color color;
};

/// Draws a band through the points, with smooth edges.
void DrawRibbon(Batcher& batcher, std::span<const RibbonPoint> points, bool additive);

}  // namespace engine
