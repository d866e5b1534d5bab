#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

/// A flat line through points of the world.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool local = false;  ///< The points are in the object's space instead.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color;
    bool additive = false;

    void Draw(Batcher& batcher) override;
};

}  // namespace engine
