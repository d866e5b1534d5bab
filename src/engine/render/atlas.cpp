#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr int kSmallPage = 2048;
constexpr int kLargePage = 4096;
constexpr int kTallestViewOnSmallPages = 1300;
constexpr int kWhitePatch = 4;  // Pixels each way, in the corner of every page.
constexpr int kMargin = 1;
constexpr std::uint64_t kStaleFrames = 30;  // A picture not drawn for half a second may give up its place.
constexpr float kStepsPerDoubling = 2;
constexpr float kStepTolerance = 0.15f;  // Of a step: a sprite may be drawn about 5% larger than its pixels.
constexpr float kSmallestSide = 12;      // Pixels. Things that grow from nothing start from this picture.
constexpr float kLargestScalePerViewRow = 1.f / 320;  // Three pixels an SVG unit in a view of 960 rows.
constexpr int kStandInSteps = 6;                      // Three doublings either way.
constexpr float kLargestPulsing = 128;                // Pixels. Larger pictures are prepared at one sharpness only.

void ToSilhouette(Bitmap& picture) {
    for (Pixel& pixel : picture.pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
}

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

template <class Box>
bool Overlaps(const Box& a, const Box& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

template <class Box>
bool Contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

Atlas::Atlas(RenderDevice& device) : device(device) {}

std::optional<AtlasRegion> Atlas::Find(std::uint64_t key) {
    if (preparing && pictures.contains(key)) MarkKept(pictures.at(key));
    return Use(pictures, key);
}

AtlasRegion Atlas::Add(std::uint64_t key, const Bitmap& picture) {
    if (!preparing) ++latePictures;
    const AtlasRegion region = Place(pictures, key, picture);
    if (preparing) MarkKept(pictures.at(key));
    return region;
}

std::optional<AtlasRegion> Atlas::Get(const Sprite& sprite, float scale, bool silhouette) {
    const int step = StepOf(sprite, scale);
    // One step sharper still filters well, and spares a second picture of whatever squashes or pulses.
    for (const int candidate : {step, step + 1})
        if (const auto found = Use(sprites, SpriteKey(sprite, candidate, silhouette))) return *found;

    if (waitForPictures) {
        ++latePictures;
        return Place(sprites, SpriteKey(sprite, step, silhouette), Make(sprite, step, silhouette));
    }

    const std::uint64_t key = SpriteKey(sprite, step, silhouette);
    if (!maker.IsMaking(key)) {
        ++latePictures;
        const Vec2 size = sprite.Size() * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
        auto drawing = sprite.Drawing(std::max(static_cast<int>(std::lround(size.x)), 1),
                                      std::max(static_cast<int>(std::lround(size.y)), 1));
        maker.Start(key, [drawing = std::move(drawing), silhouette] {
            std::optional<Bitmap> picture = drawing();
            if (picture && silhouette) ToSilhouette(*picture);
            return picture;
        });
    }
    return AnyStep(sprite, step, silhouette);
}

void Atlas::BeginPreparing() {
    preparing = true;
    ++preparations;
}

void Atlas::EndPreparing() {
    // What is there already is kept before anything is made, so that making room gives up only what is not asked for.
    std::vector<const Wanted*> missing;
    for (const Wanted& wanted : wants) {
        Stored* stored = nullptr;
        for (const int candidate : {wanted.step, wanted.step + 1}) {
            const auto found = sprites.find(SpriteKey(*wanted.sprite, candidate, wanted.silhouette));
            if (found != sprites.end() && !stored) stored = &found->second;
        }
        if (stored)
            MarkKept(*stored);
        else
            missing.push_back(&wanted);
    }
    for (const Wanted* wanted : missing) {
        const std::uint64_t key = SpriteKey(*wanted->sprite, wanted->step, wanted->silhouette);
        if (sprites.contains(key)) continue;
        Place(sprites, key, Make(*wanted->sprite, wanted->step, wanted->silhouette));
        MarkKept(sprites.at(key));
    }
    wants.clear();
    preparing = false;
    // What was laid in counts as what a frame needs, so that the next frame does not forget it.
    if (pagesNeeded > 0) pagesNeeded = std::max(pagesNeeded, pages.size());
}

void Atlas::Prepare(const Sprite& sprite, float scale, bool silhouette) {
    // A small one also one step sharper, for a pose or a pulse that takes it just past a step, as drawing it would
    // soon ask. Large ones rarely pulse, and would take too much room.
    const int step = StepOf(sprite, scale);
    wants.push_back({&sprite, step, silhouette});
    const float longest =
        std::max(sprite.Size().x, sprite.Size().y) * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    if (!silhouette && longest <= kLargestPulsing) wants.push_back({&sprite, step + 1, silhouette});
}

int Atlas::StepOf(const Sprite& sprite, float scale) const {
    const float longest = std::max(sprite.Size().x, sprite.Size().y);
    scale = std::max(scale * sprite.Detail(), kSmallestSide / longest);
    scale = std::min(
        {scale, static_cast<float>(viewHeight) * kLargestScalePerViewRow, static_cast<float>(pageSize) / 2 / longest});
    return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - kStepTolerance));
}

Bitmap Atlas::Make(const Sprite& sprite, int step, bool silhouette) const {
    const Vec2 size = sprite.Size() * std::exp2(static_cast<float>(step) / kStepsPerDoubling);
    Bitmap picture = sprite.Rasterise(std::max(static_cast<int>(std::lround(size.x)), 1),
                                      std::max(static_cast<int>(std::lround(size.y)), 1));
    if (silhouette) ToSilhouette(picture);
    return picture;
}

std::optional<AtlasRegion> Atlas::AnyStep(const Sprite& sprite, int step, bool silhouette) {
    // The nearest sharpness there is, sharper first, stands in for a frame or two.
    for (int away = 1; away <= kStandInSteps; ++away)
        for (const int candidate : {step + away + 1, step - away})
            if (const auto found = Use(sprites, SpriteKey(sprite, candidate, silhouette))) return *found;
    return std::nullopt;
}

void Atlas::PlaceFinished() {
    for (auto& [key, picture] : maker.TakeFinished()) {
        if (!picture) {
            Log::Error("A sprite could not be rasterised");
            picture = Bitmap(1, 1);
        }
        if (!sprites.contains(key)) Place(sprites, key, *picture);
    }
}

Vec2 Atlas::White() const {
    return Vec2(kWhitePatch / 2.f / static_cast<float>(pageSize));
}

int Atlas::FirstPage() {
    return (pages.empty() ? AddPage() : pages.front()).texture;
}

void Atlas::BeginFrame(int height, bool wait) {
    ++frame;
    if (pagesNeeded == 0) pagesNeeded = pages.size();
    const int size = height > kTallestViewOnSmallPages ? kLargePage : kSmallPage;
    // Forgetting makes a frame make all its pictures again, so a frame that may not wait for them keeps the spare page.
    if (size != pageSize) wait = true;
    if ((pages.size() > pagesNeeded && wait) || size != pageSize) Forget();
    pageSize = size;
    viewHeight = height;
    waitForPictures = wait;
    PlaceFinished();
}

std::optional<AtlasRegion> Atlas::Use(Store& store, std::uint64_t key) {
    const auto found = store.find(key);
    if (found == store.end()) return std::nullopt;
    found->second.lastDrawn = frame;
    return found->second.region;
}

AtlasRegion Atlas::Place(Store& store, std::uint64_t key, const Bitmap& picture) {
    if (picture.pixels.empty()) return Place(store, key, Bitmap(1, 1));
    const int longestSide = pageSize - kWhitePatch - 2 * kMargin;
    if (std::max(picture.width, picture.height) > longestSide) return Place(store, key, Shrunk(picture, longestSide));

    const Bitmap padded = WithMargin(picture);
    std::optional<Stored> stored = PlaceOnSomePage(padded);
    if (!stored && FreeStale()) stored = PlaceOnSomePage(padded);
    if (!stored) {
        AddPage();
        stored = PlaceOnSomePage(padded);
    }
    return (store[key] = stored.value()).region;
}

std::optional<Atlas::Stored> Atlas::PlaceOnSomePage(const Bitmap& padded) {
    for (std::size_t index = 0; index < pages.size(); ++index) {
        // The empty box that leaves the least on its shorter side, then on its longer side.
        Page& page = pages[index];
        std::optional<Box> best;
        std::pair<int, int> bestWaste;
        for (const Box& space : page.free) {
            const int wasteX = space.width - padded.width;
            const int wasteY = space.height - padded.height;
            if (wasteX < 0 || wasteY < 0) continue;
            const std::pair<int, int> waste = std::minmax(wasteX, wasteY);
            if (!best || waste < bestWaste) {
                best = Box{space.x, space.y, padded.width, padded.height};
                bestWaste = waste;
            }
        }
        if (!best) continue;

        Occupy(page, *best);
        device.Upload(page.texture, best->x, best->y, padded);
        const Vec2 corner(best->x + kMargin, best->y + kMargin);
        const Vec2 size(padded.width - 2 * kMargin, padded.height - 2 * kMargin);
        const auto side = static_cast<float>(pageSize);
        return Stored{{page.texture, corner / side, (corner + size) / side, size}, index, *best, frame};
    }
    return std::nullopt;
}

bool Atlas::IsKept(const Stored& stored) const {
    // While a preparation runs, what the last one kept waits to be asked for again.
    return stored.keptBy > 0 && stored.keptBy + (preparing ? 1 : 0) >= preparations;
}

bool Atlas::FreeStale() {
    bool freed = false;
    for (Store* store : {&pictures, &sprites}) {
        freed |= std::erase_if(*store, [&](const auto& entry) {
                     return !IsKept(entry.second) && frame - entry.second.lastDrawn >= kStaleFrames;
                 }) > 0;
    }
    if (!freed) return false;

    for (Page& page : pages) {
        page.free = {Box{0, 0, pageSize, pageSize}};
        Occupy(page, {0, 0, kWhitePatch, kWhitePatch});
    }
    for (const Store* store : {&pictures, &sprites})
        for (const auto& [key, stored] : *store) Occupy(pages[stored.page], stored.box);
    return true;
}

void Atlas::Occupy(Page& page, const Box& box) {
    // Each empty box that the new one cuts gives way to the largest boxes of what is left of it.
    std::vector<Box> kept;
    std::vector<Box> cut;
    for (const Box& space : page.free) {
        if (!Overlaps(space, box)) {
            kept.push_back(space);
            continue;
        }
        const int right = box.x + box.width;
        const int bottom = box.y + box.height;
        const int spaceRight = space.x + space.width;
        const int spaceBottom = space.y + space.height;
        if (box.x > space.x) cut.push_back({space.x, space.y, box.x - space.x, space.height});
        if (right < spaceRight) cut.push_back({right, space.y, spaceRight - right, space.height});
        if (box.y > space.y) cut.push_back({space.x, space.y, space.width, box.y - space.y});
        if (bottom < spaceBottom) cut.push_back({space.x, bottom, space.width, spaceBottom - bottom});
    }
    // A box inside another is no largest box. Of two equal ones, the first stays.
    const auto inside = [&](std::size_t index) {
        const Box& piece = cut[index];
        if (std::ranges::any_of(kept, [&](const Box& other) { return Contains(other, piece); })) return true;
        for (std::size_t other = 0; other < cut.size(); ++other) {
            if (other == index || !Contains(cut[other], piece)) continue;
            if (!Contains(piece, cut[other]) || other < index) return true;
        }
        return false;
    };
    for (std::size_t index = 0; index < cut.size(); ++index)
        if (!inside(index)) kept.push_back(cut[index]);
    page.free = std::move(kept);
}

Atlas::Page& Atlas::AddPage() {
    const int texture = device.CreateTexture(pageSize, pageSize, Blend::Over);
    device.Upload(texture, 0, 0, Bitmap(kWhitePatch, kWhitePatch, {255, 255, 255, 255}));
    Page& page = pages.emplace_back(Page{texture, {Box{0, 0, pageSize, pageSize}}});
    Occupy(page, {0, 0, kWhitePatch, kWhitePatch});
    return page;
}

void Atlas::Forget() {
    for (const Page& page : pages) device.DestroyTexture(page.texture);
    pages.clear();
    pictures.clear();
    sprites.clear();
    pagesNeeded = 0;
}

}  // namespace engine
