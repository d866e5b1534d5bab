#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A box of window pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DeviceVertex {
    Vec2 position;  ///< Window pixels from the top left.
    Pixel color;    ///< Premultiplied, so an alpha of 0 adds its colour to what lies beneath.
    Vec2 uv;
};

enum class Blend {
    Over,   ///< Premultiplied alpha.
    Light,  ///< Multiplies what lies beneath by twice the texture, so that a light can brighten as well as dim.
};

/// What triangles are drawn on: the window, or a picture in memory. Textures are filtered.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual int CreateTexture(int width, int height, Blend blend) = 0;
    virtual void DestroyTexture(int texture) = 0;
    virtual void Upload(int texture, int x, int y, const Bitmap& picture) = 0;

    virtual void Clear(const PixelRect& area, Pixel color) = 0;
    /// One draw call.
    virtual void Draw(int texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
                      std::span<const int> indices) = 0;
    /// The frame as drawn so far.
    virtual Bitmap ReadPixels() = 0;

    int drawCalls = 0;  ///< Counted by those who call Draw, and reset by whoever starts a frame.
};

}  // namespace engine
