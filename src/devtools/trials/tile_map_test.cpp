/*
 * Fills a map with solid tiles and carves a connected path through it. `CreateMap` alternates
 * `HollowMap`, which carves a cell, with `GetNotHollowMap`, which picks a solid cell next to the
 * carved ones. `mapPos` is what the walk reads, and the tile map mirrors it through `SetSolid`.
 * `CreateMap` clears all the tiles, so `SetExtendTiles` and `ClearSingleTile` belong after it.
 */
#include "devtools/trials/tile_map_test.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/tile_map.h"
#include "engine/scene/register_component.h"

namespace Quorvan::Test {

REGISTER_COMPONENT(TileMapTest, Component, mapSize, hollowRate, mapExtend, blockRuleTile, tilemap, CreateMap,
                   SetExtendTiles, ClearSingleTile);

void TileMapTest::CreateMap() {
    tilemap->Clear();
    list_createMapRoad.clear();
    mapPos.assign(mapSize.x, std::vector<bool>(mapSize.y));
    for (int x = 0; x < mapSize.x; ++x) {
        for (int y = 0; y < mapSize.y; ++y) SetSolid({x, y}, true);
    }

    // Drawn in its own statement because C++ leaves the order of evaluating arguments open. This
    // fixes the column as the first draw.
    const int column = Random::Int(0, mapSize.x);
    std::optional<Vec2Int> cell = Vec2Int(column, Random::Int(0, mapSize.y));
    // Each step carves one cell: a rate of 0.5 on 10 by 8 cells gives 40.
    const int steps = static_cast<int>(hollowRate * mapSize.x * mapSize.y);
    for (int step = 0; step < steps && cell; ++step) {
        HollowMap(*cell);
        cell = GetNotHollowMap(*cell);
    }
}

void TileMapTest::HollowMap(Vec2Int cell) {
    // Keeps a cell from being listed twice.
    if (!IsMapNotHollow(cell)) return;
    SetSolid(cell, false);
    list_createMapRoad.push_back(cell);
}

std::optional<Vec2Int> TileMapTest::GetNotHollowMap(Vec2Int cell) {
    if (IsMapNotHollow(cell)) {
        HollowMap(cell);
        Log::Debug("({}, {})", cell.x, cell.y);
        return cell;
    }
    std::optional<Vec2Int> next = RandomSolidNeighbor(cell);
    // In a dead end the walk goes back over its carved cells, newest first, to one that still has
    // a solid neighbour.
    for (auto carved = list_createMapRoad.rbegin(); !next && carved != list_createMapRoad.rend(); ++carved) {
        next = RandomSolidNeighbor(*carved);
    }
    return next;
}

std::optional<Vec2Int> TileMapTest::RandomSolidNeighbor(Vec2Int cell) {
    if (!CheckNeighborIsNotHollow(cell, 1)) return std::nullopt;
    // The check has just filled `list_neighborDir` for this cell, and a count of 1 ensures that it
    // is not empty.
    return GetNeighbor(cell, list_neighborDir[Random::Int(0, static_cast<int>(list_neighborDir.size()))]);
}

Vec2Int TileMapTest::GetNeighbor(Vec2Int cell, nextPosDir direction) const {
    // In the order of `nextPosDir`, whose values index it.
    static const Vec2Int kSteps[] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    return glm::clamp(cell + kSteps[static_cast<int>(direction)], Vec2Int(0), mapSize - 1);
}

bool TileMapTest::CheckNeighborIsNotHollow(Vec2Int cell, int count) {
    list_neighborDir.clear();
    for (const nextPosDir direction : {nextPosDir::Up, nextPosDir::Down, nextPosDir::Left, nextPosDir::Right}) {
        if (IsMapNotHollow(GetNeighbor(cell, direction))) list_neighborDir.push_back(direction);
    }
    return std::ssize(list_neighborDir) >= count;
}

void TileMapTest::SetExtendTiles() {
    for (int x = -mapExtend.x; x < mapSize.x + mapExtend.x; ++x) {
        for (int y = -mapExtend.y; y < mapSize.y + mapExtend.y; ++y) {
            // Skips the map itself. The frame goes to the tile map alone, so the walk does not see
            // it.
            if (x >= 0 && x < mapSize.x && y >= 0 && y < mapSize.y) continue;
            tilemap->SetTile({x, y}, blockRuleTile);
            Log::Debug("({}, {})", x, y);
        }
    }
}

void TileMapTest::ClearSingleTile() {
    // Collected first and cleared afterwards, so that one removal does not leave its neighbours
    // lonely within the same pass.
    std::vector<Vec2Int> list_lonelyTile;
    for (int x = 0; x < std::ssize(mapPos); ++x) {
        for (int y = 0; y < std::ssize(mapPos[x]); ++y) {
            if (IsMapNotHollow({x, y}) && !CheckNeighborIsNotHollow({x, y}, 2)) list_lonelyTile.emplace_back(x, y);
        }
    }
    for (const Vec2Int& cell : list_lonelyTile) SetSolid(cell, false);
}

void TileMapTest::SetSolid(Vec2Int cell, bool solid) {
    mapPos.at(cell.x).at(cell.y) = solid;
    tilemap->SetTile(cell, solid ? blockRuleTile : nullptr);
}

}  // namespace Quorvan::Test
