#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

struct TileRule {
    /// The eight cells around, row by row from the top left: '#' holds the same tile, '.' does not, '?' may.
    /// Spaces are for the reader.
    std::string neighbours;
    Asset<Sprite> sprite;
};
DESCRIBE_RECORD(TileRule, neighbours, sprite)

/// A tile whose picture depends on its neighbours: that of the first rule that fits, or else its own.
struct RuleTile {
    Asset<Sprite> sprite;
    std::vector<TileRule> rules;
};
DESCRIBE_RECORD(RuleTile, sprite, rules)

/// An endless grid of tiles. The cell (0, 0) has its bottom left corner at the object.
class TileMap : public Renderer {
public:
    Vec2 cellSize{1, 1};
    Color color;

    /// An empty tile clears the cell.
    void SetTile(Vec2Int cell, Asset<RuleTile> tile);
    Asset<RuleTile> TileAt(Vec2Int cell) const;
    Asset<Sprite> SpriteAt(Vec2Int cell) const;
    void Clear() { tiles.clear(); }
    std::size_t TileCount() const { return tiles.size(); }

    void Draw(Batcher& batcher) override;

private:
    bool Fits(const TileRule& rule, Vec2Int cell) const;

    std::map<std::pair<int, int>, Asset<RuleTile>> tiles;
};

}  // namespace engine
