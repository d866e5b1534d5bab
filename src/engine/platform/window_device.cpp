/*
 * Turns drawing requests into calls on an SDL renderer. `Open` makes that renderer and tests it
 * before handing the device out. Callers know textures by number: `CreateTexture` gives one out,
 * `Upload` fills it and `Draw` looks it up again. `Clear` and `Draw` each set the clip they need,
 * and what they drew reaches the window at `Present`.
 */
#include "engine/platform/window_device.h"

#include "engine/core/log.h"

namespace engine {
namespace {

SDL_BlendMode ToSdl(Blend blend) {
    // Light gives source * target + target * source, so a channel of 0.5 leaves the target as it
    // is and 1 doubles it. Anything else adds the source to what its alpha leaves of the target,
    // which suits colours already multiplied by alpha.
    const bool light = blend == Blend::Light;
    return SDL_ComposeCustomBlendMode(light ? SDL_BLENDFACTOR_DST_COLOR : SDL_BLENDFACTOR_ONE,
                                      light ? SDL_BLENDFACTOR_SRC_COLOR : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

int Pitch(const Bitmap& picture) {
    return picture.width * static_cast<int>(sizeof(Pixel));
}

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::Open(SDL_Window& window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) return nullptr;
    auto device = std::make_unique<WindowDevice>(*renderer);
    // Not every SDL renderer takes custom blend modes, so this tries one. On failure `device` goes
    // out of scope and destroys the renderer with it.
    if (SDL_SetRenderDrawBlendMode(renderer, ToSdl(Blend::Light)) != 0) return nullptr;
    // Without blending, the fill in `Clear` replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    return device;
}

WindowDevice::WindowDevice(SDL_Renderer& renderer) : renderer(&renderer, SDL_DestroyRenderer) {}

void WindowDevice::Present() {
    SDL_RenderPresent(renderer.get());
}

int WindowDevice::CreateTexture(int width, int height, Blend blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (texture == nullptr) Log::Error("A {}x{} texture could not be made: {}", width, height, SDL_GetError());
    SDL_SetTextureBlendMode(texture, ToSdl(blend));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures[nextTexture] = texture;
    // Numbers are not used again, so a stale one makes `at` throw instead of reaching another
    // texture.
    return nextTexture++;
}

void WindowDevice::DestroyTexture(int texture) {
    SDL_DestroyTexture(textures.at(texture));
    textures.erase(texture);
}

void WindowDevice::Upload(int texture, int x, int y, const Bitmap& picture) {
    const SDL_Rect area{x, y, picture.width, picture.height};
    SDL_UpdateTexture(textures.at(texture), &area, picture.pixels.data(), Pitch(picture));
}

void WindowDevice::Clear(const PixelRect& area, Pixel color) {
    // The clip of the last `Draw` would otherwise cut the fill below.
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    const SDL_Rect rect = ToSdl(area);
    const SDL_Point size = OutputSize();
    if (rect.w == size.x && rect.h == size.y)
        SDL_RenderClear(renderer.get());
    else
        SDL_RenderFillRect(renderer.get(), &rect);
}

void WindowDevice::Draw(int texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
                        std::span<const int> indices) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(renderer.get(), &rect);
    // `vertices` must not be empty. SDL reads position, colour and texture coordinates from the
    // same array, stepping a whole vertex each time.
    const DeviceVertex& first = vertices.front();
    constexpr int kStride = sizeof(DeviceVertex);
    SDL_RenderGeometryRaw(renderer.get(), textures.at(texture), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

Bitmap WindowDevice::ReadPixels() {
    const SDL_Point size = OutputSize();
    Bitmap picture(size.x, size.y);
    SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), Pitch(picture));
    // The picture comes out opaque whatever alpha the target holds.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

SDL_Point WindowDevice::OutputSize() const {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
