#pragma once

#include "engine/render/batcher.h"
#include "engine/render/renderer.h"
#include "gameplay/levels/rooms/room_map.h"

namespace engine {
class RandomStream;
}

namespace Quorvan {

/// Sprites strewn at random, at their own size.
struct TerrainScatter {
    std::vector<Asset<Sprite>> sprites;
    float chance = 0;  ///< Per cell.
};
DESCRIBE_RECORD(TerrainScatter, sprites, chance);

/// How a room's solid cells are drawn: a file of `terrain/`.
struct TerrainLook {
    std::string backdrop;  ///< A template, which the room places where the camera first looks.
    Asset<Sprite> block;   ///< White and nine-sliced; its corners are the terrain's.
    Color fill;
    Color outline;
    Asset<Sprite> cap;  ///< Tiled along every top face, with its pivot on the surface. Its borders are the two ends.
    TerrainScatter patches;   ///< Inside the rock, about the pivot.
    TerrainScatter standing;  ///< On top faces.
    TerrainScatter hanging;   ///< Under ceilings.
};
DESCRIBE_RECORD(TerrainLook, backdrop, block, fill, outline, cap, patches, standing, hanging);

/// Draws the solid cells of a room's map, and the rock around it, as one outlined mass.
class Terrain : public Renderer {
public:
    Asset<TerrainLook> look;
    std::string map;

    const RoomMap& Map() const { return cells; }
    void Draw(Batcher& batcher) override;

private:
    struct Piece {
        Asset<Sprite> sprite;
        Rect area;
        SpriteStyle style;
    };

    void OnCreate() override;

    void LayPieces();
    void LayMass();
    void LayCap(const RoomMap::Face& top);
    void Scatter(const TerrainScatter& scatter, Vec2 pivot, RandomStream& random);

    RoomMap cells;
    std::vector<Piece> pieces;  ///< Back to front; laid when first drawn.
};

}  // namespace Quorvan
