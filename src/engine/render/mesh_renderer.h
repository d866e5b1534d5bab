#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

/// Triangles of one flat colour.
class MeshRenderer : public Renderer {
public:
    std::vector<Vec3> vertices;  ///< In the object's space.
    std::vector<int> triangles;  ///< Three places in `vertices` for each.
    Color color;

    void Draw(Batcher& batcher) override;
};

}  // namespace engine
