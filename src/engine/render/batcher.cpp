/*
 * Turns sprites, quads and triangles given in local units into window-pixel vertices and hands
 * them to the device in batches. `BeginView` comes first, because the clip stack is empty until
 * then and both culling and `PushClip` read its last entry. `SetTransform` then folds the view
 * into two pixel axes and an origin, which culling, sharpness and vertex positions all share.
 * Drawing ends in `AddVertex`, while a change of page, clip or view goes through `Flush`, which
 * empties the batch. Preparing follows the same path, but sprites are only requested from the
 * atlas and the gathered vertices are thrown away.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/light_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kSmallestTile = 0.5f;  // Pixels. Smaller tiles are stretched instead of repeated.

/// A stretch of one axis of an area, and the stretch of the picture that covers it.
struct Span {
    float from;
    float to;
    float pictureFrom;
    float pictureTo;
};

/// One axis of a sprite, in the units of the area it covers, starting from the side that tiles start from.
struct Cut {
    float length;
    float nearBorder;
    float farBorder;
    bool tiled;
};

/// Splits an area of this length into its two borders and its middle or its tiles.
std::vector<Span> Split(float length, const Cut& cut) {
    const float borders = cut.nearBorder + cut.farBorder;
    // Borders that do not fit shrink together: 6 and 2 over a length of 4 become 3 and 1, so
    // `start` equals `end` and no middle is left.
    const float squeeze = borders > length ? length / borders : 1;
    const float start = cut.nearBorder * squeeze;
    const float end = length - cut.farBorder * squeeze;
    // Taken from the full borders, so that a squeezed border still shows its whole part of the
    // picture.
    const float pictureStart = cut.nearBorder / cut.length;
    const float pictureEnd = 1 - cut.farBorder / cut.length;

    std::vector<Span> spans;
    if (start > 0) spans.push_back({0, start, 0, pictureStart});
    if (cut.tiled) {
        const float tile = cut.length - borders;
        // A tile of zero length would never reach `end`; `DrawPieces` sets `tiled` only for tiles
        // of at least `kSmallestTile` pixels. Multiplying by the count keeps rounding errors from
        // adding up.
        for (int count = 0; start + static_cast<float>(count) * tile < end; ++count) {
            const float from = start + static_cast<float>(count) * tile;
            const float to = std::min(from + tile, end);
            // The last tile is cut off, not squeezed. With length 10, borders of 1 and a picture
            // length of 5, tiles cover 1 to 4, 4 to 7 and 7 to 9, and the last shows the picture
            // from 0.2 to 0.6.
            spans.push_back({from, to, pictureStart, pictureStart + (to - from) / cut.length});
        }
    } else if (end > start) {
        spans.push_back({start, end, pictureStart, pictureEnd});
    }
    if (end < length) spans.push_back({end, length, pictureEnd, 1});
    return spans;
}

}  // namespace

Batcher::Batcher(RenderDevice& device, Atlas& atlas) : device(device), atlas(atlas) {}

void Batcher::BeginView(const PixelRect& viewport, const Affine& worldToWindow) {
    // What is gathered still belongs to the old clip, so it has to go out before the stack is
    // replaced. The view must be set before `SetTransform`, which multiplies by it.
    Flush();
    clips = {viewport};
    view = worldToWindow;
    lighting = nullptr;
    SetTransform(Placement());
}

void Batcher::SetTransform(const Placement& localToWorld) {
    // The third component switches the view's translation: 0 for the axes, which are directions,
    // and 1 for the origin, which is a point.
    xAxis = view * Vec3(Vec2(localToWorld.axes[0]), 0);
    yAxis = view * Vec3(Vec2(localToWorld.axes[1]), 0);
    origin = view * Vec3(Vec2(localToWorld.origin), 1);
}

void Batcher::SetTransform(const SceneObject& object) {
    SetTransform(object.WorldPlacement());
    // Only the view is applied to the offset, so the object's own rotation and scale do not affect
    // it.
    origin += view * Vec3(object.TotalDrawOffset(), 0);
}

float Batcher::PixelsPerUnit() const {
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

// Tests the upright pixel box around the possibly turned area, so a turned area just outside a
// corner of the clip may still pass. Corners may come in either order, as flipped sprites pass
// them, but an area without width or height is never visible.
bool Batcher::IsVisible(Vec2 min, Vec2 max) const {
    if (preparing) return true;
    const Vec2 centre = ToPixels((min + max) * 0.5f);
    const Vec2 half = (max - min) * 0.5f;
    const Vec2 reach = glm::abs(xAxis * half.x) + glm::abs(yAxis * half.y);
    const PixelRect& clip = clips.back();
    const Vec2 low = centre - reach - Vec2(clip.x, clip.y);
    const Vec2 high = centre + reach - Vec2(clip.x, clip.y);
    return reach.x > 0 && reach.y > 0 && high.x > 0 && high.y > 0 && low.x < static_cast<float>(clip.width) &&
           low.y < static_cast<float>(clip.height);
}

Vec2 Batcher::SnapToPixel(Vec2 local) const {
    // Rounds in pixels, then carries the shift back through the inverse of the two axes. With axes
    // of 4 pixels and the origin at 0, a local x of 1.1 is pixel 4.4, and the shift of -0.4 gives
    // 1.0. Without a determinant there is no inverse, and the point stays as it is.
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return local;
    const Vec2 pixel = ToPixels(local);
    const Vec2 shift = glm::round(pixel) - pixel;
    return local + Vec2(shift.x * yAxis.y - shift.y * yAxis.x, shift.y * xAxis.x - shift.x * xAxis.y) / determinant;
}

std::optional<AtlasRegion> Batcher::RegionOf(const Sprite& sprite, Vec2 size) {
    // Window pixels per unit of the sprite's own size. The caller's larger axis decides, so
    // neither one is rasterised too coarsely.
    const Vec2 scale = glm::abs(size) * Vec2(glm::length(xAxis), glm::length(yAxis)) / sprite.Size();
    return Region(sprite, std::max(scale.x, scale.y), false);
}

std::optional<AtlasRegion> Batcher::Region(const Sprite& sprite, float scale, bool silhouette) {
    if (!preparing) return atlas.Get(sprite, scale, silhouette);
    atlas.Prepare(sprite, scale, silhouette);
    return AtlasRegion();  // Nothing is drawn while preparing.
}

void Batcher::DrawSprite(const Sprite& sprite, Vec2 min, Vec2 max, const SpriteStyle& style) {
    if ((style.tint.a <= 0 && !preparing) || !IsVisible(min, max)) return;
    DrawPieces(sprite, min, max, style, false);

    const Color& added = style.added;
    if (added.a <= 0 || added.r + added.g + added.b <= 0) return;
    SpriteStyle glow = style;
    // Scaled by the tint's alpha, so the glow fades out together with the sprite.
    glow.tint = {added.r, added.g, added.b, added.a * style.tint.a};
    glow.additive = true;
    DrawPieces(sprite, min, max, glow, true);
}

void Batcher::DrawPieces(const Sprite& sprite, Vec2 min, Vec2 max, const SpriteStyle& style, bool silhouette) {
    // Swapping corners mirrors the picture, because its coordinates still run from the first
    // corner to the second.
    if (style.flipX) std::swap(min.x, max.x);
    if (style.flipY) std::swap(min.y, max.y);
    const Vec2 size = glm::abs(max - min);
    const Vec2 pixelsPerUnit(glm::length(xAxis), glm::length(yAxis));

    if (style.fill == SpriteFill::Stretch || (style.fill == SpriteFill::Sliced && !sprite.IsSliced())) {
        const Vec2 scale = size * pixelsPerUnit / sprite.Size();
        if (const auto region = Region(sprite, std::max(scale.x, scale.y), silhouette))
            AddQuad(*region, min, max, Vec2(0), Vec2(1), style.tint, style.additive);
        return;
    }

    const float unit = style.unitsPerSvgUnit;
    const SliceBorder& border = sprite.Border();
    const Vec2 tile = (sprite.Size() - Vec2(border.left + border.right, border.top + border.bottom)) * unit;
    const auto isTiled = [&](int axis) {
        // Tiles below the limit make `Split` stretch the middle, which also bounds the number of
        // quads.
        return style.fill == SpriteFill::Tiled && tile[axis] * pixelsPerUnit[axis] >= kSmallestTile;
    };
    const auto columns = Split(size.x, {sprite.Size().x * unit, border.left * unit, border.right * unit, isTiled(0)});
    const auto rows = Split(size.y, {sprite.Size().y * unit, border.top * unit, border.bottom * unit, isTiled(1)});
    // The sharpness follows the unit size rather than the area, since borders and tiles keep their
    // size however large the area is.
    const auto found = Region(sprite, PixelsPerUnit() * unit, silhouette);
    if (!found) return;
    const AtlasRegion& region = *found;
    // Spans are measured from the top left, with y up. For a flipped sprite this is the opposite
    // side, and `inwards` changes sign to match. Rows run down while the picture's y runs up,
    // hence `1 -` below.
    const Vec2 topLeft(min.x, max.y);
    const Vec2 inwards = glm::sign(Vec2(max.x, min.y) - topLeft);
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const Vec2 from = topLeft + inwards * Vec2(column.from, row.from);
            const Vec2 to = topLeft + inwards * Vec2(column.to, row.to);
            // Culling each piece keeps a huge tiled area down to the tiles within the clip.
            if (!IsVisible(from, to)) continue;
            AddQuad(region, from, to, {column.pictureFrom, 1 - row.pictureFrom}, {column.pictureTo, 1 - row.pictureTo},
                    style.tint, style.additive);
        }
    }
}

void Batcher::DrawQuad(const AtlasRegion& region, Vec2 min, Vec2 max, Color color, bool additive) {
    if (color.a > 0 && IsVisible(min, max)) AddQuad(region, min, max, Vec2(0), Vec2(1), color, additive);
}

void Batcher::DrawTriangles(const AtlasRegion& region, std::span<const Vertex> corners, bool additive) {
    UsePage(region.page);
    // Corners that do not complete a triangle are left out: of 7, the first 6 are used.
    for (const Vertex& corner : corners.first(corners.size() - corners.size() % 3)) {
        indices.push_back(static_cast<int>(vertices.size()));
        AddVertex(region, corner, additive);
    }
}

void Batcher::PushClip(Vec2 min, Vec2 max) {
    Flush();
    const PixelRect outer = clips.back();
    // Sorts the corners, rounds them to whole pixels and cuts them to the outer clip: 90.4 to 120
    // inside 0 to 100 becomes 90 to 100. Clips that do not overlap give a size of 0, and `Flush`
    // then drops what is drawn in them.
    const Vec2 low = glm::max(glm::round(glm::min(ToPixels(min), ToPixels(max))), Vec2(outer.x, outer.y));
    const Vec2 high = glm::min(glm::round(glm::max(ToPixels(min), ToPixels(max))),
                               Vec2(outer.x + outer.width, outer.y + outer.height));
    const Vec2 size = glm::max(high - low, Vec2(0));
    clips.push_back(
        {static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(size.x), static_cast<int>(size.y)});
}

void Batcher::PopClip() {
    Flush();
    // The viewport at the bottom stays, so `clips.back()` remains valid after one pop too many.
    if (clips.size() > 1) clips.pop_back();
}

void Batcher::Flush() {
    if (!preparing && !indices.empty() && clips.back().width > 0 && clips.back().height > 0) {
        // A page of -1 means that only flat colours were gathered, and these can be drawn with any
        // page bound.
        device.Draw(page >= 0 ? page : atlas.FirstPage(), clips.back(), vertices, indices);
        ++device.drawCalls;
    }
    vertices.clear();
    indices.clear();
    page = -1;
}

void Batcher::BeginPreparing() {
    // Must come before the flag is set, since `Flush` discards the batch while preparing.
    Flush();
    preparing = true;
}

void Batcher::EndPreparing() {
    // Cleared without `Flush`, so that no placeholder geometry reaches the screen once drawing
    // resumes.
    vertices.clear();
    indices.clear();
    page = -1;
    preparing = false;
}

void Batcher::UsePage(int regionPage) {
    // Flat colours join whatever page is in use instead of breaking the batch, which relies on
    // `atlas.White()` being white on each page.
    if (regionPage < 0) return;
    if (page >= 0 && page != regionPage) Flush();
    page = regionPage;
}

void Batcher::AddQuad(const AtlasRegion& region, Vec2 min, Vec2 max, Vec2 pictureMin, Vec2 pictureMax, Color color,
                      bool additive) {
    UsePage(region.page);
    // Read after `UsePage`, which may flush and start the vertices again from 0.
    const int first = static_cast<int>(vertices.size());
    AddVertex(region, {min, pictureMin, color}, additive);
    AddVertex(region, {{max.x, min.y}, {pictureMax.x, pictureMin.y}, color}, additive);
    AddVertex(region, {max, pictureMax, color}, additive);
    AddVertex(region, {{min.x, max.y}, {pictureMin.x, pictureMax.y}, color}, additive);
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

void Batcher::AddVertex(const AtlasRegion& region, const Vertex& vertex, bool additive) {
    const Vec2 position = ToPixels(vertex.position);
    const float alpha = std::clamp(vertex.color.a, 0.f, 1.f);
    Vec3 color(vertex.color.r, vertex.color.g, vertex.color.b);
    // Light is looked up at the window position and applied before alpha. Additive vertices keep
    // their own colour.
    if (lighting != nullptr && !additive) color = glm::min(color * lighting->At(position), Vec3(1));
    color *= alpha;
    // Colours go out premultiplied: red at half opacity is (0.5, 0, 0, 0.5). Additive vertices
    // carry alpha 0, so that premultiplied blending adds them without covering what lies behind.
    vertices.push_back({position, ToPixel({color.r, color.g, color.b, additive ? 0 : alpha}),
                        region.page >= 0 ? region.At(vertex.picture) : atlas.White()});
}

}  // namespace engine
