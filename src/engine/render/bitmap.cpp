/*
 * Decodes pictures and SVG documents through SDL_image into premultiplied bitmaps, and saves
 * bitmaps as PNG. Both decoders end in `ToBitmap`, which brings any surface format to the byte
 * order of `Pixel` before weighing the colours by alpha.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

Pixel Premultiply(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.5 and becomes 2, where plain
    // division would give 1.
    const auto weigh = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {weigh(pixel.r), weigh(pixel.g), weigh(pixel.b), pixel.a};
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Bitmap ToBitmap(SDL_Surface& surface) {
    Bitmap bitmap(surface.w, surface.h);
    const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!converted) return bitmap;
    const auto* pixels = static_cast<const Pixel*>(converted->pixels);
    // Reads all rows as one run, which needs a pitch of exactly four bytes per pixel.
    std::transform(pixels, pixels + bitmap.pixels.size(), bitmap.pixels.begin(), Premultiply);
    return bitmap;
}

}  // namespace

std::optional<Bitmap> DecodePicture(std::string_view bytes) {
    // The final 1 makes SDL_image close the stream, so it must not be closed again here.
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    if (!surface) return std::nullopt;
    return ToBitmap(*surface);
}

std::optional<Bitmap> DecodeSvg(std::string_view svg) {
    SDL_RWops* bytes = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const Surface surface(IMG_LoadSVG_RW(bytes), SDL_FreeSurface);
    // `IMG_LoadSVG_RW` leaves the stream open, so it is closed here, whether or not loading
    // worked.
    SDL_RWclose(bytes);
    if (!surface) return std::nullopt;
    return ToBitmap(*surface);
}

bool SavePng(Bitmap picture, const std::string& path) {
    const int pitch = picture.width * static_cast<int>(sizeof(Pixel));
    // The surface borrows the pixels of `picture`, which therefore has to outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                             pitch, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
