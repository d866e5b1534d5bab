/*
 * Rasterizes textured, tinted triangles on the processor into a bitmap that ReadPixels hands out.
 * Draw looks up the texture and takes the indices in threes; DrawTriangle walks the rows and
 * pixels whose centres a triangle covers, samples the texture with filtering, multiplies by the
 * vertex colour and blends the result in. Resize has to give the frame its size before anything is
 * cleared or drawn. Textures live in a map under the number that CreateTexture returned.
 */
#include "engine/platform/memory_device.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Red, green, blue and alpha from 0 to 1.
struct Shade {
    float r, g, b, a;
};

Shade ToShade(Pixel pixel) {
    constexpr float kUnit = 1.f / 255;
    return {static_cast<float>(pixel.r) * kUnit, static_cast<float>(pixel.g) * kUnit,
            static_cast<float>(pixel.b) * kUnit, static_cast<float>(pixel.a) * kUnit};
}

Shade Mix(const Shade& from, const Shade& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Bilinear filtering, with texel centres at half positions. In a texture 4 wide, u = 0.5 gives 4 *
// 0.5 - 0.5 = 1.5, an even mix of columns 1 and 2. Clamping repeats the border texels beyond the
// edge.
Shade Sample(const Bitmap& texture, Vec2 uv) {
    const float x =
        std::clamp(uv.x * static_cast<float>(texture.width) - 0.5f, 0.f, static_cast<float>(texture.width - 1));
    const float y =
        std::clamp(uv.y * static_cast<float>(texture.height) - 0.5f, 0.f, static_cast<float>(texture.height - 1));
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const int right = std::min(left + 1, texture.width - 1);
    const int bottom = std::min(top + 1, texture.height - 1);
    const float across = x - static_cast<float>(left);
    return Mix(Mix(ToShade(texture.At(left, top)), ToShade(texture.At(right, top)), across),
               Mix(ToShade(texture.At(left, bottom)), ToShade(texture.At(right, bottom)), across),
               y - static_cast<float>(top));
}

// The source colour is already multiplied by its alpha. Ordinary blending of 0.5 at alpha 0.5 over
// 100 gives 127.5 + 50, stored as 178. Light doubles the product instead: 0.5 leaves 100 as it is,
// and 0.75 makes it 150. The frame itself stays opaque.
void BlendInto(Pixel& target, const Shade& source, Blend blend) {
    const auto blended = [&](std::uint8_t beneath, float above) {
        const float value = blend == Blend::Light ? 2 * above * static_cast<float>(beneath)
                                                  : above * 255 + static_cast<float>(beneath) * (1 - source.a);
        return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f));
    };
    target = {blended(target.r, source.r), blended(target.g, source.g), blended(target.b, source.b), 255};
}

/// What is interpolated across a triangle.
struct Point {
    float x;
    Vec2 uv;
    Shade color;
};

/// Where an edge crosses a row. Both triangles at an edge get the same answer, so none of its pixels is drawn twice.
Point Cross(const DeviceVertex& upper, const DeviceVertex& lower, float y) {
    // The rows that DrawTriangle visits have centres at or below the upper end and above the lower
    // one, so the height divided by is not zero.
    const float t = (y - upper.position.y) / (lower.position.y - upper.position.y);
    return {upper.position.x + (lower.position.x - upper.position.x) * t, upper.uv + (lower.uv - upper.uv) * t,
            Mix(ToShade(upper.color), ToShade(lower.color), t)};
}

/// The first pixel whose centre lies at or after a position, kept within [low, high].
int FirstPixel(float position, int low, int high) {
    // Position 2.5 gives pixel 2, whose centre is exactly there, and 2.6 gives 3. Clamping comes
    // before the cast, because a float too large for an int must not be converted.
    return static_cast<int>(std::clamp(std::ceil(position - 0.5f), static_cast<float>(low), static_cast<float>(high)));
}

}  // namespace

void MemoryDevice::Resize(int width, int height) {
    // A frame of the same size keeps its old pixels.
    if (width != frame.width || height != frame.height) frame = Bitmap(width, height);
}

int MemoryDevice::CreateTexture(int width, int height, Blend blend) {
    textures[nextTexture] = {Bitmap(width, height), blend};
    // Numbers count up and are not handed out again after a texture is destroyed.
    return nextTexture++;
}

void MemoryDevice::DestroyTexture(int texture) {
    textures.erase(texture);
}

void MemoryDevice::Upload(int texture, int x, int y, const Bitmap& picture) {
    // An unknown texture number throws std::out_of_range, here and in Draw.
    Bitmap& target = textures.at(texture).pixels;
    for (int row = 0; row < picture.height; ++row)
        std::copy_n(&picture.At(0, row), picture.width, &target.At(x, y + row));
}

void MemoryDevice::Clear(const PixelRect& area, Pixel color) {
    // The area is not clipped, so it has to lie within the frame.
    for (int y = area.y; y < area.y + area.height; ++y) std::fill_n(&frame.At(area.x, y), area.width, color);
}

void MemoryDevice::Draw(int texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
                        std::span<const int> indices) {
    const Texture& source = textures.at(texture);
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        DrawTriangle(source, clip, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
}

void MemoryDevice::DrawTriangle(const Texture& texture, const PixelRect& clip, DeviceVertex a, DeviceVertex b,
                                DeviceVertex c) {
    const Vec2 sum = a.position + b.position + c.position;
    // One infinite or NaN coordinate spoils the sum, so a single test covers all six. FirstPixel
    // could not turn such a value into a pixel.
    if (!std::isfinite(sum.x + sum.y)) return;
    // Three swaps sort the corners by y, so that a is the uppermost and c the lowest.
    if (b.position.y < a.position.y) std::swap(a, b);
    if (c.position.y < b.position.y) std::swap(b, c);
    if (b.position.y < a.position.y) std::swap(a, b);

    const int endRow = FirstPixel(c.position.y, clip.y, clip.y + clip.height);
    for (int y = FirstPixel(a.position.y, clip.y, clip.y + clip.height); y < endRow; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        // The edge from a to c spans all the rows. The other side follows a to b down to b's
        // height, and b to c from there on.
        Point left = Cross(a, c, centre);
        Point right = centre < b.position.y ? Cross(a, b, centre) : Cross(b, c, centre);
        if (right.x < left.x) std::swap(left, right);

        const int endColumn = FirstPixel(right.x, clip.x, clip.x + clip.width);
        for (int x = FirstPixel(left.x, clip.x, clip.x + clip.width); x < endColumn; ++x) {
            // The loop body runs only if a pixel centre lies between the two edges, so the width
            // divided by is above zero.
            const float t = (static_cast<float>(x) + 0.5f - left.x) / (right.x - left.x);
            const Shade texel = Sample(texture.pixels, left.uv + (right.uv - left.uv) * t);
            const Shade tint = Mix(left.color, right.color, t);
            BlendInto(frame.At(x, y), {texel.r * tint.r, texel.g * tint.g, texel.b * tint.b, texel.a * tint.a},
                      texture.blend);
        }
    }
}

}  // namespace engine
