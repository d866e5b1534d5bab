#pragma once

#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/light_map.h"

namespace engine {

class Camera;
class Renderer;
class World;

/// Draws whole frames on a device: the bars, then every camera of the main world, then those of the overlay.
class FramePainter {
public:
    explicit FramePainter(RenderDevice& device);

    void Paint();

private:
    void PaintWorld(World& world, const PixelRect& viewport);
    void PaintView(const Camera& camera, const PixelRect& viewport);
    void PaintRenderer(Renderer& renderer);

    RenderDevice& device;
    Atlas atlas;
    Batcher batcher;
    LightMap lightMap;
    std::vector<Renderer*> queue;
};

}  // namespace engine
