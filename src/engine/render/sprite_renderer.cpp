/*
 * Draws one sprite over its local bounds. Draw and Prepare share Show and differ only in the added
 * colour, so both ask the batcher for the same sprite at the same place and size.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(SpriteRenderer, Renderer, sprite, color, material, additive, flipX, flipY, size, fill);

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    const Vec2 own = sprite->Size() / kSvgUnitsPerWorldUnit;
    const Vec2 covered(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
    // The corner is scaled with the covered size, which keeps the pivot at the same share of it. A
    // flip mirrors the box about the pivot: from -0.5 to 1.5 becomes from -1.5 to 0.5.
    Vec2 corner = sprite->Corner() / sprite->Size() * covered;
    if (flipX) corner.x = -corner.x - covered.x;
    if (flipY) corner.y = -corner.y - covered.y;
    return {corner, corner + covered};
}

void SpriteRenderer::Draw(Batcher& batcher) {
    Show(batcher, material ? material->addedColor : Color::Clear());
}

void SpriteRenderer::Prepare(Batcher& batcher) {
    // White stands for whatever colour the material may add by the time it is drawn.
    Show(batcher, material || batcher.preparesFlashes ? Color::White() : Color::Clear());
}

void SpriteRenderer::Show(Batcher& batcher, Color added) {
    if (!sprite) return;
    const Rect bounds = LocalBounds();
    batcher.DrawSprite(*sprite, bounds.min, bounds.max,
                       {.tint = color,
                        .added = added,
                        .fill = fill,
                        .unitsPerSvgUnit = 1 / kSvgUnitsPerWorldUnit,
                        .flipX = flipX,
                        .flipY = flipY,
                        .additive = additive});
}

}  // namespace engine
