/*
 * Stores tiles sparsely by cell and picks each one's sprite while drawing, by testing its rules
 * against the eight cells around. Nothing is cached, so a change to one cell shows in its
 * neighbours at the next draw.
 */
#include "engine/render/tile_map.h"

#include "engine/render/batcher.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"

namespace engine {

REGISTER_COMPONENT(TileMap, Renderer, cellSize, color);

void TileMap::SetTile(Vec2Int cell, Asset<RuleTile> tile) {
    if (tile)
        tiles[{cell.x, cell.y}] = std::move(tile);
    else
        tiles.erase({cell.x, cell.y});
}

Asset<RuleTile> TileMap::TileAt(Vec2Int cell) const {
    const auto found = tiles.find({cell.x, cell.y});
    return found == tiles.end() ? nullptr : found->second;
}

// The first rule that fits wins, so narrower rules must stand before broader ones.
Asset<Sprite> TileMap::SpriteAt(Vec2Int cell) const {
    const Asset<RuleTile> tile = TileAt(cell);
    if (!tile) return nullptr;
    for (const TileRule& rule : tile->rules)
        if (Fits(rule, cell)) return rule.sprite;
    return tile->sprite;
}

// Spaces do not advance the neighbour index, so the other characters pair up with kAround in
// order, top row first as y points up. A shorter pattern leaves the remaining cells untested; a
// ninth character makes at() throw.
bool TileMap::Fits(const TileRule& rule, Vec2Int cell) const {
    static const std::array<Vec2Int, 8> kAround{{{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    const Asset<RuleTile> own = TileAt(cell);
    std::size_t next = 0;
    for (const char wanted : rule.neighbours) {
        if (wanted == ' ') continue;
        const bool isSame = TileAt(cell + kAround.at(next++)) == own;
        // Fails on the one character that contradicts the neighbour; '?' equals neither and so
        // passes.
        if (wanted == (isSame ? '.' : '#')) return false;
    }
    return true;
}

void TileMap::Draw(Batcher& batcher) {
    for (const auto& [place, tile] : tiles) {
        const Vec2Int cell(place.first, place.second);
        const Vec2 corner = Vec2(cell) * cellSize;
        // Testing visibility first spares hidden cells the rule lookups.
        if (!batcher.IsVisible(corner, corner + cellSize)) continue;
        if (const Asset<Sprite> sprite = SpriteAt(cell))
            batcher.DrawSprite(*sprite, corner, corner + cellSize, {.tint = color});
    }
}

}  // namespace engine
