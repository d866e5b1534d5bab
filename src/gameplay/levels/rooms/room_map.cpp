/*
 * Parses a room's text into rows of cells and answers questions about its shape. The constructor
 * checks and flips the text; after that the methods only read `rows` and `size`. Solidity is read
 * through At, which counts whatever lies outside the map as solid. Faces finds the exposed
 * stretches of solid cells, Grown stretches a box through solid cells, and Blocks joins the two
 * into collider boxes. Groups works apart from them and gathers touching cells that share a
 * symbol.
 */
#include "gameplay/levels/rooms/room_map.h"

#include <fmt/core.h>

#include <array>
#include <sstream>
#include <utility>

namespace Quorvan {
namespace {

const std::array<Vec2Int, 4> kDirections{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};

/// How far a box's side is drawn back from a face that another box provides; well beyond the solver's contact skin.
constexpr float kSeamClearance = 0.05f;

CellBox OneCell(Vec2Int cell) {
    return {cell, cell + 1};
}

int Area(const CellBox& box) {
    return box.Size().x * box.Size().y;
}

/// The row or column of a box that lies towards `direction`.
CellBox Side(CellBox box, Vec2Int direction) {
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] > 0) box.min[axis] = box.max[axis] - 1;
        if (direction[axis] < 0) box.max[axis] = box.min[axis] + 1;
    }
    return box;
}

bool Intersect(const CellBox& a, const CellBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void DrawBack(Rect& rect, Vec2Int side) {
    rect.max -= Vec2(glm::max(side, 0)) * kSeamClearance;
    rect.min -= Vec2(glm::min(side, 0)) * kSeamClearance;
}

}  // namespace

RoomMap::RoomMap(std::string_view text) {
    std::istringstream lines{std::string(text)};
    // Reading with `>>` drops indentation and blank lines, but a space inside a row splits it into
    // two rows.
    for (std::string row; lines >> row;) rows.push_back(row);
    if (rows.empty()) throw std::invalid_argument("the map is empty");
    size = {rows.front().size(), rows.size()};

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& row = rows[i];
        if (std::ssize(row) != size.x) {
            throw std::invalid_argument(
                fmt::format("row {} of the map has {} cells, not {}", i + 1, row.size(), size.x));
        }
        const bool isOuter = i == 0 || i + 1 == rows.size();
        const bool closed =
            isOuter ? std::ranges::count(row, kSolid) == size.x : row.front() == kSolid && row.back() == kSolid;
        if (!closed) throw std::invalid_argument(fmt::format("the map is open at row {}", i + 1));
    }
    // The text starts with the top row while y counts upwards. The flip comes after the checks, so
    // their messages number rows from the top.
    std::ranges::reverse(rows);
}

char RoomMap::At(Vec2Int cell) const {
    return CellBox{{0, 0}, size}.Contains(OneCell(cell)) ? rows[cell.y][cell.x] : kSolid;
}

bool RoomMap::IsSolid(const CellBox& box) const {
    for (int y = box.min.y; y < box.max.y; ++y) {
        for (int x = box.min.x; x < box.max.x; ++x) {
            if (!IsSolid(Vec2Int(x, y))) return false;
        }
    }
    return true;
}

std::vector<CellBox> RoomMap::Groups(char symbol) const {
    std::vector<CellBox> groups;
    std::vector<std::string> unvisited = rows;
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            if (unvisited[y][x] != symbol) continue;
            CellBox& bounds = groups.emplace_back(OneCell({x, y}));
            for (std::vector<Vec2Int> pending{{x, y}}; !pending.empty();) {
                const Vec2Int cell = pending.back();
                pending.pop_back();
                // At is asked first because a neighbour may lie outside the map, where `unvisited`
                // must not be indexed. A visited cell becomes kSolid, so `symbol` has to be
                // something else.
                if (At(cell) != symbol || std::exchange(unvisited[cell.y][cell.x], kSolid) != symbol) continue;
                bounds = {glm::min(bounds.min, cell), glm::max(bounds.max, cell + 1)};
                for (const Vec2Int& direction : kDirections) pending.push_back(cell + direction);
            }
        }
    }
    return groups;
}

std::vector<RoomMap::Face> RoomMap::Faces() const {
    std::vector<Face> faces;
    for (const Vec2Int& normal : kDirections) {
        const Vec2Int along(std::abs(normal.y), std::abs(normal.x));
        const auto isExposed = [&](Vec2Int cell) { return IsSolid(cell) && !IsSolid(cell + normal); };
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const Vec2Int first(x, y);
                // A face is recorded at its first cell only, the one with no exposed cell before
                // it, so a long stretch is listed once.
                if (!isExposed(first) || isExposed(first - along)) continue;
                Vec2Int last = first;
                while (isExposed(last + along)) last += along;
                faces.push_back({{first, last + 1}, normal});
            }
        }
    }
    return faces;
}

CellBox RoomMap::Grown(CellBox box, Vec2Int direction, int margin) const {
    const CellBox limit{Vec2Int(-margin), size + margin};
    for (;;) {
        const CellBox side = Side(box, direction);
        const CellBox next{side.min + direction, side.max + direction};
        // The next row or column is taken whole or not at all. The limit ends the loop, since rock
        // beyond the map has no end.
        if (!limit.Contains(next) || !IsSolid(next)) return box;
        box = {glm::min(box.min, next.min), glm::max(box.max, next.max)};
    }
}

std::vector<Rect> RoomMap::Blocks() const {
    struct Candidate {
        Face face;
        CellBox box;
        bool served = false;
    };
    std::vector<Candidate> candidates;
    for (const Face& face : Faces()) candidates.push_back({face, Grown(face.cells, -face.normal)});
    // Largest first, so that one big box can serve several faces and their own smaller boxes are
    // skipped. Equal areas keep the order of Faces.
    std::ranges::stable_sort(candidates, std::greater(), [](const Candidate& c) { return Area(c.box); });

    std::vector<CellBox> boxes;
    std::vector<Rect> blocks;
    for (const Candidate& chosen : candidates) {
        if (chosen.served) continue;
        Rect& block = blocks.emplace_back(ToRoom(boxes.emplace_back(chosen.box)));
        for (const Vec2Int& direction : kDirections) {
            const CellBox side = Side(chosen.box, direction);
            std::vector<Candidate*> touched;
            for (Candidate& other : candidates) {
                if (other.face.normal == direction && Intersect(side, other.face.cells)) touched.push_back(&other);
            }
            const auto canServe = [&](const Candidate* c) { return !c->served && side.Contains(c->face.cells); };
            // A side stays flush if it holds each face it touches whole and none of them has a box
            // yet; touching no face passes too. A side covering three cells of a five-cell face is
            // drawn back, and that face waits for its own box.
            if (std::ranges::all_of(touched, canServe)) {
                for (Candidate* other : touched) other->served = true;
            } else {
                DrawBack(block, direction);
            }
        }
    }

    // What is left is buried, and matters only to the path grid.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const CellBox cell = OneCell({x, y});
            const auto covers = [&](const CellBox& box) { return box.Contains(cell); };
            if (!IsSolid(cell) || std::ranges::any_of(boxes, covers)) continue;
            // In a 5 by 4 room with an open 3 by 2 middle, the boxes of the four faces miss the
            // corners. From (0, 0) this box grows to the whole bottom row, and drawing back puts
            // its top at 0.95, under the floor box's 1.
            Rect& block = blocks.emplace_back(ToRoom(boxes.emplace_back(Grown(Grown(cell, {1, 0}), {0, 1}))));
            for (const Vec2Int& direction : kDirections) DrawBack(block, direction);
        }
    }
    return blocks;
}

}  // namespace Quorvan
