#pragma once

#include <utility>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/light_map.h"

namespace engine {

class Camera;
class Renderer;
class World;

/// Draws whole frames on a device: the bars, then every camera of the main world, then those of the overlay. Before
/// that it lays in the pictures that the worlds have asked it to prepare.
class FramePainter {
public:
    explicit FramePainter(RenderDevice& device);

    /// A frame that does not wait for pictures leaves out what is not in the atlas yet, as long as it is being made.
    void Paint(bool waitForPictures = true);
    /// Pictures made while drawing that no preparation had laid in, since this was made.
    int LatePictures() const { return atlas.LatePictures(); }
    /// The time that preparing pictures has taken since the last call.
    double TakePreparingSeconds() { return std::exchange(preparingSeconds, 0); }

private:
    void Prepare(World& world, const PixelRect& viewport);
    void PaintWorld(World& world, const PixelRect& viewport);
    static std::vector<Camera*> SortedCameras(World& world);
    void PaintView(const Camera& camera, const PixelRect& viewport);
    void PaintRenderer(Renderer& renderer);

    RenderDevice& device;
    Atlas atlas;
    Batcher batcher;
    LightMap lightMap;
    std::vector<Renderer*> queue;
    double preparingSeconds = 0;
};

}  // namespace engine
