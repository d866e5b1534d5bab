#pragma once

#include <glm/mat3x2.hpp>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/render/atlas.h"
#include "engine/render/render_device.h"

namespace engine {

class LightMap;
class SceneObject;
struct Placement;

/// A flat transform: its columns are the x axis, the y axis and the origin.
using Affine = glm::mat3x2;

/// How a sprite covers an area that is not its own size.
enum class SpriteFill {
    Stretch,
    Sliced,  ///< The borders keep their size and the middle stretches.
    Tiled,   ///< The borders keep their size and the middle repeats, from the top left.
};
DESCRIBE_ENUM(SpriteFill, Stretch, Sliced, Tiled)

struct SpriteStyle {
    Color tint{1, 1, 1, 1};
    Color added{0, 0, 0, 0};  ///< Added to the sprite's colour, weighted by its own alpha.
    SpriteFill fill = SpriteFill::Stretch;
    float unitsPerSvgUnit = 1;  ///< The size of borders and tiles.
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
};

/// A corner of a triangle.
struct Vertex {
    Vec2 position{0};  ///< In the space given to Batcher::SetTransform.
    Vec2 picture{0};   ///< The point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
    Color color{1, 1, 1, 1};
};

/// Gathers what renderers draw, in the order they draw it, into as few draw calls as it can: only a change of atlas
/// page or of clip starts a new one. Positions are local to the last transform set, with y up; colours are not
/// premultiplied. What lies outside the view is dropped before it is rasterised.
class Batcher {
public:
    Batcher(RenderDevice& device, Atlas& atlas);

    Atlas& GetAtlas() { return atlas; }

    void SetTransform(const Placement& localToWorld);
    /// Where the object is drawn: its world placement, moved by its draw offset.
    void SetTransform(const SceneObject& object);
    /// How many window pixels one local unit covers, along the longer axis.
    float PixelsPerUnit() const;
    /// Whether any of the box between two local corners can be seen.
    bool IsVisible(Vec2 min, Vec2 max) const;
    /// The local point nearest to this one that falls on a pixel corner. Glyphs placed from there stay sharp.
    Vec2 SnapToPixel(Vec2 local) const;

    /// Covers the box between two corners with a sprite.
    void DrawSprite(const Sprite& sprite, Vec2 min, Vec2 max, const SpriteStyle& style = {});
    /// Covers the box between two corners with a picture of the atlas; `AtlasRegion{}` gives a flat colour.
    void DrawQuad(const AtlasRegion& region, Vec2 min, Vec2 max, Color color, bool additive = false);
    /// Three vertices for each triangle, in either winding.
    void DrawTriangles(const AtlasRegion& region, std::span<const Vertex> vertices, bool additive = false);
    /// The sprite as sharp as it must be to be drawn at this local size, for DrawQuad and DrawTriangles. Nothing
    /// while it is still being made.
    std::optional<AtlasRegion> RegionOf(const Sprite& sprite, Vec2 size);

    /// Keeps what is drawn inside the upright box around two local corners, and inside earlier clips, until PopClip.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    /// Starts a camera's pass.
    void BeginView(const PixelRect& viewport, const Affine& worldToWindow);
    /// Tints each following vertex by the light that falls on it; null stops that.
    void SetLighting(const LightMap* lights) { lighting = lights; }
    /// Hands what has been gathered to the device.
    void Flush();

    /// From here to `EndPreparing`, nothing is drawn, but everything that is asked for, seen or not, even at no
    /// opacity, is laid into the atlas at the sharpness that drawing it would take.
    void BeginPreparing();
    void EndPreparing();
    bool IsPreparing() const { return preparing; }
    /// While preparing: whether sprites may yet be given a flash, so that their silhouettes are wanted too.
    bool preparesFlashes = false;

private:
    Vec2 ToPixels(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    void DrawPieces(const Sprite& sprite, Vec2 min, Vec2 max, const SpriteStyle& style, bool silhouette);
    std::optional<AtlasRegion> Region(const Sprite& sprite, float scale, bool silhouette);
    void UsePage(int regionPage);
    void AddQuad(const AtlasRegion& region, Vec2 min, Vec2 max, Vec2 pictureMin, Vec2 pictureMax, Color color,
                 bool additive);
    void AddVertex(const AtlasRegion& region, const Vertex& vertex, bool additive);

    RenderDevice& device;
    Atlas& atlas;
    const LightMap* lighting = nullptr;
    std::vector<DeviceVertex> vertices;
    std::vector<int> indices;
    std::vector<PixelRect> clips;  ///< The viewport, then each pushed clip.
    int page = -1;
    bool preparing = false;
    Affine view{1};
    Vec2 origin{0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
};

}  // namespace engine
