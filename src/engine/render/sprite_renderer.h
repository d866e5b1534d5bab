#pragma once

#include "engine/assets/asset.h"
#include "engine/render/batcher.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

/// Shows a sprite in the world, with its pivot at the object.
class SpriteRenderer : public Renderer {
public:
    Asset<Sprite> sprite;
    Color color;               ///< Multiplies the sprite's colours.
    Asset<Material> material;  ///< May be empty.
    bool additive = false;     ///< Adds its light to what lies beneath, as a glow does.
    bool flipX = false;        ///< About the pivot.
    bool flipY = false;
    Vec2 size{0, 0};  ///< In local units; an axis left at 0 has the sprite's own size. The pivot keeps its share.
    SpriteFill fill = SpriteFill::Stretch;

    /// What the sprite covers, in local units.
    Rect LocalBounds() const;

    void Draw(Batcher& batcher) override;
    /// With a material, or where the batcher prepares for flashes, its silhouette too, for the flash that a material
    /// adds.
    void Prepare(Batcher& batcher) override;

private:
    void Show(Batcher& batcher, Color added);
};

}  // namespace engine
