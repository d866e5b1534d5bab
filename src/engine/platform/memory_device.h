#pragma once

#include <map>

#include "engine/render/render_device.h"

namespace engine {

/// Draws into a picture in memory, with no display. SDL's own software renderer neither filters triangles nor blends
/// premultiplied colours, so its screenshots would not show what the window shows.
class MemoryDevice final : public RenderDevice {
public:
    void Resize(int width, int height);

    int CreateTexture(int width, int height, Blend blend) override;
    void DestroyTexture(int texture) override;
    void Upload(int texture, int x, int y, const Bitmap& picture) override;
    void Clear(const PixelRect& area, Pixel color) override;
    void Draw(int texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
              std::span<const int> indices) override;
    Bitmap ReadPixels() override { return frame; }

private:
    struct Texture {
        Bitmap pixels;
        Blend blend = Blend::Over;
    };

    void DrawTriangle(const Texture& texture, const PixelRect& clip, DeviceVertex a, DeviceVertex b, DeviceVertex c);

    Bitmap frame;
    std::map<int, Texture> textures;
    int nextTexture = 0;
};

}  // namespace engine
