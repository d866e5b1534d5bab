#pragma once

#include <SDL.h>

#include <map>
#include <memory>

#include "engine/render/render_device.h"

namespace engine {

/// Draws on a window through one of SDL's accelerated renderers.
class WindowDevice final : public RenderDevice {
public:
    /// Nothing when the window has no renderer that can blend as we need.
    static std::unique_ptr<WindowDevice> Open(SDL_Window& window);

    explicit WindowDevice(SDL_Renderer& renderer);

    void Present();

    int CreateTexture(int width, int height, Blend blend) override;
    void DestroyTexture(int texture) override;
    void Upload(int texture, int x, int y, const Bitmap& picture) override;
    void Clear(const PixelRect& area, Pixel color) override;
    void Draw(int texture, const PixelRect& clip, std::span<const DeviceVertex> vertices,
              std::span<const int> indices) override;
    Bitmap ReadPixels() override;

private:
    SDL_Point OutputSize() const;

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    std::map<int, SDL_Texture*> textures;  ///< The renderer owns them.
    int nextTexture = 0;
};

}  // namespace engine
