#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/game.h"

namespace Quorvan {

/// A box of whole cells: `min` is its bottom left cell and `max` lies one past its top right.
struct CellBox {
    Vec2Int min;
    Vec2Int max;

    Vec2Int Size() const { return max - min; }
    bool Contains(const CellBox& box) const {
        return box.min.x >= min.x && box.min.y >= min.y && box.max.x <= max.x && box.max.y <= max.y;
    }
    bool operator==(const CellBox&) const = default;
};

/// A room's text map: one character to a world unit. Cell (0, 0) is the bottom left, and all beyond the map is solid.
/// In the room's own space the map is centred on x = 0 and stands on y = 0.
class RoomMap {
public:
    static constexpr char kSolid = '#';
    static constexpr char kOpen = '.';

    /// A straight stretch of the surface between solid and open cells, from corner to corner.
    struct Face {
        CellBox cells;   ///< The row or column of solid cells behind it.
        Vec2Int normal;  ///< Towards the open side.
    };

    RoomMap() = default;
    /// Throws `std::invalid_argument` unless the rows are equally long and closed in by solid cells.
    explicit RoomMap(std::string_view text);

    Vec2Int Size() const { return size; }
    char At(Vec2Int cell) const;
    bool IsSolid(Vec2Int cell) const { return At(cell) == kSolid; }
    bool IsSolid(const CellBox& box) const;

    Vec2 ToRoom(Vec2Int corner) const { return Vec2(corner) - Vec2(static_cast<float>(size.x) / 2, 0); }
    Rect ToRoom(const CellBox& box) const { return {ToRoom(box.min), ToRoom(box.max)}; }
    Vec2Int CellAt(Vec2 point) const { return glm::floor(point - ToRoom(Vec2Int(0))); }

    /// The bounds of each group of touching cells that hold `symbol`, in reading order.
    std::vector<CellBox> Groups(char symbol) const;
    std::vector<Face> Faces() const;

    /// `box` pushed out in a direction for as long as it stays solid, at most `margin` cells beyond the map.
    CellBox Grown(CellBox box, Vec2Int direction, int margin = 0) const;

    /// Boxes that cover every solid cell, so laid that each face is one side of one box and no other box comes flush
    /// with it: there is no seam for the hero to catch on.
    std::vector<Rect> Blocks() const;

private:
    Vec2Int size{0, 0};
    std::vector<std::string> rows;  ///< Bottom first.
};

}  // namespace Quorvan
