/*
 * Samples the lights at grid points spread over the view, then uses that grid in two ways: Apply
 * multiplies it over the pixels already drawn, and At reads the light at a single pixel. Gather
 * has to run first for each view, since it sets both the area and the grid.
 */
#include "engine/render/light_map.h"

#include "engine/render/camera.h"
#include "engine/render/lights.h"

namespace engine {

void LightMap::Gather(std::span<Light* const> lights, const Camera& camera, const PixelRect& viewport) {
    area = viewport;
    const Vec2 topLeft = ToVec2(camera.ViewportToWorld({0, 1}));
    // The points lie on the view's edges, so 37 columns span it in 36 steps.
    const Vec2 across = (ToVec2(camera.ViewportToWorld({1, 1})) - topLeft) / float{kColumns - 1};
    const Vec2 down = (ToVec2(camera.ViewportToWorld({0, 0})) - topLeft) / float{kRows - 1};

    std::ranges::fill(grid, Vec3(0));
    for (const Light* light : lights) {
        if (light->intensity <= 0) continue;
        const Vec3 full = Vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const Vec2 point = topLeft + across * static_cast<float>(column) + down * static_cast<float>(row);
                grid[row * kColumns + column] += full * light->ShareAt(point);
            }
        }
    }
}

Vec3 LightMap::At(Vec2 pixel) const {
    const Vec2 last(kColumns - 1, kRows - 1);
    const Vec2 place = (pixel - Vec2(area.x, area.y)) / Vec2(area.width, area.height) * last;
    // An area without width or height divides by zero; a light of 1 then leaves things as drawn.
    if (!std::isfinite(place.x + place.y)) return Vec3(1);
    // Held one short of the last point so that the neighbours to the right and below exist. At the
    // right edge place.x is 36, the cell is 35 and within.x is 1, which reads column 36 exactly.
    const Vec2 cell = glm::clamp(glm::floor(place), Vec2(0), last - 1.f);
    const Vec2 within = glm::clamp(place - cell, 0.f, 1.f);
    const int first = static_cast<int>(cell.y) * kColumns + static_cast<int>(cell.x);
    return Lerp(Lerp(grid[first], grid[first + 1], within.x),
                Lerp(grid[first + kColumns], grid[first + kColumns + 1], within.x), within.y);
}

void LightMap::Apply() {
    Bitmap picture(kColumns, kRows);
    std::ranges::transform(grid, picture.pixels.begin(), [](Vec3 light) {
        // Halved so that light up to 2 fits a colour channel; a light of 1 is stored as one half.
        return ToPixel({light.r / 2, light.g / 2, light.b / 2, 1});
    });
    if (texture < 0) texture = device.CreateTexture(kColumns, kRows, Blend::Light);
    device.Upload(texture, 0, 0, picture);

    const Vec2 texels(kColumns, kRows);
    const auto corner = [&](Vec2 share) {
        return DeviceVertex{Vec2(area.x, area.y) + share * Vec2(area.width, area.height),
                            {255, 255, 255, 255},
                            (share * (texels - 1.f) + 0.5f) / texels};
    };
    const DeviceVertex corners[] = {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    device.Draw(texture, area, corners, indices);
    ++device.drawCalls;
}

}  // namespace engine
