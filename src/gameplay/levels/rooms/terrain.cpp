/*
 * Turns a room's map into a list of sprites and draws those in view. OnCreate parses the text, the
 * first Draw that has a look lays the pieces, and later draws reuse them. Pieces are drawn in the
 * order they are added: growth on floors and ceilings, then the rock over its roots, then patches
 * on the rock, and caps last. One random stream runs through all the scattering, so an extra draw
 * from it shifts whatever follows.
 */
#include "gameplay/levels/rooms/terrain.h"

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

/// How many cells of rock surround the map: more than any window shape and camera shake can show.
constexpr int kSurround = 12;
constexpr float kOutlineHalfWidth = 0.06f;
constexpr float kCapOverhang = 0.12f;
constexpr float kWorldUnitsPerSvgUnit = 1 / kSvgUnitsPerWorldUnit;

Rect Inflated(const Rect& rect, float by) {
    return {rect.min - by, rect.max + by};
}

/// Overlapping boxes that cover the rock. Each reaches as far as it can, so only true corners show as round.
std::vector<CellBox> MassOf(const RoomMap& map) {
    std::vector<CellBox> boxes;
    const auto grow = [&](CellBox box, Vec2Int first) {
        const Vec2Int second(first.y, first.x);
        // Growth goes into the rock before sideways. In a map 5 cells wide with a one-cell floor,
        // the face from (1, 0) to (4, 1) first reaches down to y = -12, then out to x = 17 and x =
        // -12.
        for (const Vec2Int& direction : {first, -first, second, -second}) box = map.Grown(box, direction, kSurround);
        if (std::ranges::count(boxes, box) == 0) boxes.push_back(box);
    };
    for (const RoomMap::Face& face : map.Faces()) grow(face.cells, face.normal);
    for (int y = -1; y <= map.Size().y; ++y) {
        for (int x = -1; x <= map.Size().x; ++x) {
            const CellBox cell{{x, y}, {x + 1, y + 1}};
            const auto covers = [&](const CellBox& box) { return box.Contains(cell); };
            if (map.IsSolid(cell) && std::ranges::none_of(boxes, covers)) grow(cell, {1, 0});
        }
    }
    return boxes;
}

}  // namespace

REGISTER_COMPONENT(Terrain, Renderer, look, map);

void Terrain::OnCreate() {
    if (!map.empty()) cells = RoomMap(map);
}

void Terrain::Draw(Batcher& batcher) {
    // Without a look nothing is laid and the next Draw tries again. Once laid, the pieces stay, so
    // a later change of `look` or `map` does not show.
    if (pieces.empty() && look) LayPieces();
    for (const Piece& piece : pieces) {
        if (batcher.IsVisible(piece.area.min, piece.area.max)) {
            batcher.DrawSprite(*piece.sprite, piece.area.min, piece.area.max, piece.style);
        }
    }
}

void Terrain::LayPieces() {
    // Seeding from the map's text lets a room that is laid again in the same run get the same
    // decoration.
    RandomStream random(std::hash<std::string>()(map));
    const std::vector<RoomMap::Face> faces = cells.Faces();

    // Decoration keeps off a face's end cells, and off cells that hold an object.
    for (const auto& [run, normal] : faces) {
        if (normal.y == 0) continue;
        for (Vec2Int cell = run.min + Vec2Int(1, 0); cell.x < run.max.x - 1; ++cell.x) {
            if (cells.At(cell + normal) != RoomMap::kOpen) continue;
            // The surface is the top of a floor cell but the bottom of a ceiling cell, hence 1 or
            // 0 for y.
            const Vec2 pivot = cells.ToRoom(cell) + Vec2(random.Value(), normal.y > 0 ? 1 : 0);
            Scatter(normal.y > 0 ? look->standing : look->hanging, pivot, random);
        }
    }

    LayMass();

    // One patch at most to each two cells side by side, in staggered rows like brickwork.
    for (int y = -kSurround; y < cells.Size().y + kSurround; ++y) {
        // `y & 1` is 1 for negative odd rows as well, so row -12 starts at x = -12 and row -11 at
        // x = -11.
        for (int x = -kSurround + (y & 1); x < cells.Size().x + kSurround; x += 2) {
            if (!cells.IsSolid(CellBox{{x, y}, {x + 2, y + 1}})) continue;
            Scatter(look->patches, cells.ToRoom(Vec2Int(x, y)) + Vec2(random.Float(0.75f, 1.25f), 0.45f), random);
        }
    }

    for (const RoomMap::Face& face : faces) {
        if (face.normal.y > 0) LayCap(face);
    }
}

void Terrain::LayMass() {
    const std::vector<CellBox> mass = MassOf(cells);
    for (const auto& [color, inflation] :
         {std::pair(look->outline, kOutlineHalfWidth), {look->fill, -kOutlineHalfWidth}}) {
        const SpriteStyle style{.tint = color, .fill = SpriteFill::Sliced, .unitsPerSvgUnit = kWorldUnitsPerSvgUnit};
        for (const CellBox& box : mass) pieces.push_back({look->block, Inflated(cells.ToRoom(box), inflation), style});
    }
}

void Terrain::LayCap(const RoomMap::Face& top) {
    const Rect run = cells.ToRoom(top.cells);
    // Corner is the offset from the sprite's pivot to its lower corner, so this puts the pivot on
    // the surface, which is the top of the run's cells.
    const float bottom = run.max.y + look->cap->Corner().y * kWorldUnitsPerSvgUnit;
    const float height = look->cap->Size().y * kWorldUnitsPerSvgUnit;
    pieces.push_back({look->cap,
                      {{run.min.x - kCapOverhang, bottom}, {run.max.x + kCapOverhang, bottom + height}},
                      {.fill = SpriteFill::Tiled, .unitsPerSvgUnit = kWorldUnitsPerSvgUnit}});
}

void Terrain::Scatter(const TerrainScatter& scatter, Vec2 pivot, RandomStream& random) {
    if (scatter.sprites.empty() || random.Value() >= scatter.chance) return;
    const Asset<Sprite>& sprite = scatter.sprites[random.Int(0, static_cast<int>(scatter.sprites.size()))];
    const Vec2 corner = pivot + sprite->Corner() * kWorldUnitsPerSvgUnit;
    pieces.push_back({sprite, {corner, corner + sprite->Size() * kWorldUnitsPerSvgUnit}, {}});
}

}  // namespace Quorvan
