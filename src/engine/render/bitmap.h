#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Channel for channel, clamped.
inline Pixel ToPixel(Color color) {
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// A picture in memory, top row first. Colours are premultiplied by alpha, which keeps halos off filtered edges:
/// white of coverage c is {c, c, c, c}.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Reads the bytes of a PNG, JPEG or SVG file; nothing when they are no picture.
std::optional<Bitmap> DecodePicture(std::string_view bytes);
/// Reads an SVG document; nothing when it is none. Unlike `DecodePicture`, it may run on any thread.
std::optional<Bitmap> DecodeSvg(std::string_view svg);
/// Writes an opaque picture. False when the file could not be written.
bool SavePng(Bitmap picture, const std::string& path);

}  // namespace engine
