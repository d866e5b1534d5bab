/*
 * Draws a widget's picture cut down to its fill amount. `Draw` takes one of three ways: a
 * nine-slice sprite is redrawn at a shorter size, a full image goes out as one quad, and a partial
 * one becomes a fan of triangles. The helpers work in fractions of the area, which `Draw` turns
 * into positions last.
 */
#include "engine/ui/image.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace engine {

DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise)
REGISTER_COMPONENT(Image, Graphic, sprite, keepAspect, borderScale, additive, fill, fillAmount);

namespace {

/// The part that a straight fill shows, in fractions of the whole.
Rect FilledPart(FillDirection fill, float amount) {
    switch (fill) {
        case FillDirection::Left: return {{1 - amount, 0}, {1, 1}};
        case FillDirection::Up: return {{0, 0}, {1, amount}};
        // The top edge stays put as y points up: an amount of 0.25 shows y from 0.75 to 1.
        case FillDirection::Down: return {{0, 1 - amount}, {1, 1}};
        default: return {{0, 0}, {amount, 1}};
    }
}

/// The outline of what a fill shows, in fractions of the whole. Every corner can be seen from the first.
std::vector<Vec2> FilledOutline(FillDirection fill, float amount) {
    if (fill != FillDirection::Clockwise) {
        const Rect part = FilledPart(fill, amount);
        return {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    }
    constexpr float kEighth = 0.125f;
    const auto onEdge = [](float turns) {
        const Vec2 direction = Turned(Vec2(0, 1), -360 * turns);
        // Dividing by the larger component pushes the direction out from the circle to the edge of
        // the square.
        return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
    };
    std::vector<Vec2> outline{Vec2(0.5f)};
    // Corners lie at odd eighths of a turn, so stepping by eighths keeps them from being cut off.
    // An amount of 0.3 gives points at 0, 0.125 and 0.25, then 0.3 itself.
    for (int eighths = 0; eighths * kEighth < amount; ++eighths) outline.push_back(onEdge(eighths * kEighth));
    outline.push_back(onEdge(amount));
    return outline;
}

Rect LargestWithin(const Rect& area, Vec2 proportions) {
    // A 200 by 100 area and a 50 by 50 sprite give scales of 4 and 2; the smaller makes it 100 by
    // 100.
    const Vec2 scale = area.Size() / proportions;
    return Rect::Around(area.Centre(), proportions * std::min(scale.x, scale.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) GetWidget().SetSize(sprite->Size());
}

void Image::Draw(Batcher& batcher, Color tint) {
    Rect area = GetWidget().LocalRect();
    const Color shade = color * tint;
    const float amount = Clamp01(fillAmount);
    // While the batcher prepares, a clear or empty image still goes on, so that its sprite is
    // asked for below.
    if (((shade.a <= 0 || amount == 0) && !batcher.IsPreparing()) || !batcher.IsVisible(area.min, area.max)) return;
    if (sprite && keepAspect) area = LargestWithin(area, sprite->Size());
    const auto pointAt = [&](Vec2 fraction) { return area.min + area.Size() * fraction; };

    if (sprite && sprite->IsSliced() && !keepAspect && fill != FillDirection::Clockwise) {
        const Rect part = FilledPart(fill, amount);
        batcher.DrawSprite(
            *sprite, pointAt(part.min), pointAt(part.max),
            {.tint = shade, .fill = SpriteFill::Sliced, .unitsPerSvgUnit = borderScale, .additive = additive});
        return;
    }

    // With no sprite the default region counts as found, which lets a flat colour through.
    const std::optional<AtlasRegion> found = sprite ? batcher.RegionOf(*sprite, area.Size()) : AtlasRegion();
    if (!found || batcher.IsPreparing()) return;
    const AtlasRegion& region = *found;
    if (amount == 1) return batcher.DrawQuad(region, area.min, area.max, shade, additive);

    const std::vector<Vec2> outline = FilledOutline(fill, amount);
    std::vector<Vertex> triangles;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        // Each corner serves as both place and picture coordinate, so the picture is cut and not
        // squeezed.
        for (const Vec2& corner : {outline[0], outline[i - 1], outline[i]})
            triangles.push_back({pointAt(corner), corner, shade});
    }
    batcher.DrawTriangles(region, triangles, additive);
}

}  // namespace engine
