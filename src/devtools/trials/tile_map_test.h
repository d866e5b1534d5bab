#pragma once

#include <optional>

#include "foundation/game.h"

namespace engine {
class TileMap;
struct RuleTile;
}  // namespace engine

namespace Quorvan::Test {

/// Tries out carving a cave by a random walk over a tile map. Nothing happens until `CreateMap`.
class TileMapTest : public Component {
public:
    enum class nextPosDir { Up, Down, Left, Right };

    Vec2Int mapSize{0, 0};
    float hollowRate = 0;     ///< The share of the cells to carve.
    Vec2Int mapExtend{0, 0};  ///< The solid frame around the map, in cells.
    Asset<RuleTile> blockRuleTile;
    Handle<TileMap> tilemap;

    std::vector<Vec2Int> list_createMapRoad;  ///< The carved cells, oldest first.

    void CreateMap();
    void SetExtendTiles();
    /// Clears every solid cell that has fewer than two solid neighbours.
    void ClearSingleTile();

    void HollowMap(Vec2Int cell);
    /// The next cell of the walk; nothing once no carved cell has a solid neighbour.
    std::optional<Vec2Int> GetNotHollowMap(Vec2Int cell);
    Vec2Int GetNeighbor(Vec2Int cell, nextPosDir direction) const;  ///< At an edge, the cell itself.
    /// Whether at least `count` neighbours are solid. Their directions are left in `list_neighborDir`.
    bool CheckNeighborIsNotHollow(Vec2Int cell, int count);
    bool IsMapNotHollow(Vec2Int cell) const { return mapPos.at(cell.x).at(cell.y); }

private:
    std::optional<Vec2Int> RandomSolidNeighbor(Vec2Int cell);
    void SetSolid(Vec2Int cell, bool solid);

    std::vector<std::vector<bool>> mapPos;  ///< Solid or not, by column and row.
    std::vector<nextPosDir> list_neighborDir;
};

}  // namespace Quorvan::Test
