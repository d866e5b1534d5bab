#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/render_device.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
constexpr int kTallestViewOnSmallPages = 1300;
constexpr int kWhitePatch = 4;  // Pixels each way, in the corner of every page.
constexpr int kMargin = 1;
constexpr int kShelfStep = 8;
constexpr float kStepsPerDoubling = 2;
constexpr float kStepTolerance = 0.15f;  // Of a step: a sprite may be drawn about 5% larger than its pixels.
constexpr float kSmallestSide = 12;      // Pixels. Things that grow from nothing start from this picture.
constexpr float kLargestScalePerViewRow = 1.f / 320;  // Three pixels an SVG unit in a view of 960 rows.

Bitmap WithMargin(const Bitmap& picture) {
    Bitmap padded(picture.width + 2 * kMargin, picture.height + 2 * kMargin);
    for (int y = 0; y < padded.height; ++y) {
        const int row = std::clamp(y - kMargin, 0, picture.height - 1);
        for (int x = 0; x < padded.width; ++x)
            padded.At(x, y) = picture.At(std::clamp(x - kMargin, 0, picture.width - 1), row);
    }
    return padded;
}

Bitmap Shrunk(const Bitmap& picture, int longestSide) {
    const int stride = (std::max(picture.width, picture.height) + longestSide - 1) / longestSide;
    Bitmap shrunk(std::max(picture.width / stride, 1), std::max(picture.height / stride, 1));
    for (int y = 0; y < shrunk.height; ++y)
        for (int x = 0; x < shrunk.width; ++x) shrunk.At(x, y) = picture.At(x * stride, y * stride);
    return shrunk;
}

std::uint64_t SpriteKey(const Sprite& sprite, int step, bool silhouette) {
    return std::uint64_t{sprite.Id()} << 32U | std::uint64_t{static_cast<std::uint16_t>(step)} << 1U |
           (silhouette ? 1U : 0U);
}

}  // namespace

Atlas::Atlas(RenderDevice& device) : device(device) {}

std::optional<AtlasRegion> Atlas::Find(std::uint64_t key) const {
    const auto found = pictures.find(key);
    if (found == pictures.end()) return std::nullopt;
    return found->second;
}

AtlasRegion Atlas::Add(std::uint64_t key, const Bitmap& picture) {
    return pictures[key] = Place(picture);
}

AtlasRegion Atlas::Get(const Sprite& sprite, float scale, bool silhouette) {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    scale = std::max(scale * sprite.Detail(), kSmallestSide / longest);
    scale = std::min(
        {scale, static_cast<float>(viewHeight) * kLargestScalePerViewRow, static_cast<float>(pageSize) / 2 / longest});
    const int step = static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - kStepTolerance));

    // One step sharper still filters well, and spares a second picture of whatever squashes or pulses.
    for (const int candidate : {step, step + 1})
        if (const auto found = sprites.find(SpriteKey(sprite, candidate, silhouette)); found != sprites.end())
            return found->second;

    const Vec2 size = sprite.Size() * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    Bitmap picture = sprite.Rasterise(std::max(static_cast<int>(std::lround(size.x)), 1),
                                      std::max(static_cast<int>(std::lround(size.y)), 1));
    if (silhouette)
        for (Pixel& pixel : picture.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
    return sprites[SpriteKey(sprite, step, silhouette)] = Place(picture);
}

Vec2 Atlas::White() const {
    return Vec2(kWhitePatch / 2.f / static_cast<float>(pageSize));
}

int Atlas::FirstPage() {
    return (pages.empty() ? AddPage() : pages.front()).texture;
}

void Atlas::BeginFrame(int height) {
    if (pagesNeeded == 0) pagesNeeded = pages.size();
    const int size = height > kTallestViewOnSmallPages ? kLargePage : kSmallPage;
    if (pages.size() > pagesNeeded || size != pageSize) Forget();
    pageSize = size;
    viewHeight = height;
}

AtlasRegion Atlas::Place(const Bitmap& picture) {
    if (picture.pixels.empty()) return Place(Bitmap(1, 1));
    const int longestSide = pageSize - kShelfStep - kWhitePatch - 2 * kMargin;
    if (std::max(picture.width, picture.height) > longestSide) return Place(Shrunk(picture, longestSide));

    const Bitmap padded = WithMargin(picture);
    for (Page& page : pages)
        if (const auto region = PlaceOn(page, padded)) return *region;
    return PlaceOn(AddPage(), padded).value();
}

std::optional<AtlasRegion> Atlas::PlaceOn(Page& page, const Bitmap& padded) {
    Shelf* best = nullptr;
    for (Shelf& shelf : page.shelves) {
        const bool fits = shelf.height >= padded.height && shelf.used + padded.width <= pageSize;
        if (fits && (best == nullptr || shelf.height < best->height)) best = &shelf;
    }
    const int top = page.shelves.back().top + page.shelves.back().height;
    const int height = (padded.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const bool wasteful = best == nullptr || best->height > 2 * height;
    if (wasteful && top + height <= pageSize) best = &page.shelves.emplace_back(Shelf{top, height, 0});
    if (best == nullptr) return std::nullopt;

    device.Upload(page.texture, best->used, best->top, padded);
    const Vec2 corner(best->used + kMargin, best->top + kMargin);
    const Vec2 size(padded.width - 2 * kMargin, padded.height - 2 * kMargin);
    best->used += padded.width;
    const auto side = static_cast<float>(pageSize);
    return AtlasRegion{page.texture, corner / side, (corner + size) / side, size};
}

Atlas::Page& Atlas::AddPage() {
    const int texture = device.CreateTexture(pageSize, pageSize, Blend::Over);
    device.Upload(texture, 0, 0, Bitmap(kWhitePatch, kWhitePatch, {255, 255, 255, 255}));
    return pages.emplace_back(Page{texture, {Shelf{0, kWhitePatch, kWhitePatch}}});
}

void Atlas::Forget() {
    for (const Page& page : pages) device.DestroyTexture(page.texture);
    pages.clear();
    pictures.clear();
    sprites.clear();
    pagesNeeded = 0;
}

}  // namespace engine
