#pragma once

#include <span>
#include <vector>

#include "engine/render/render_device.h"

namespace engine {

class Camera;
class Light;

/// The light that falls on a camera's view, worked out on a coarse grid and smoothed between its points.
class LightMap {
public:
    explicit LightMap(RenderDevice& device) : device(device) {}

    void Gather(std::span<Light* const> lights, const Camera& camera, const PixelRect& viewport);

    /// The light at a window pixel.
    Vec3 At(Vec2 pixel) const;

    /// Multiplies what has been drawn in the view.
    void Apply();

private:
    static constexpr int kColumns = 37;
    static constexpr int kRows = 65;

    RenderDevice& device;
    PixelRect area;
    std::vector<Vec3> grid = std::vector<Vec3>(kColumns * kRows);  ///< From the top left corner to the bottom right.
    int texture = -1;
};

}  // namespace engine
