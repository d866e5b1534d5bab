/*
 * Works out how costly it is to reach the nearest goal from any place in the room. The constructor
 * runs Dijkstra's search outwards from the goals over a grid of cells, and the lookups afterwards
 * only read the table it filled. `Fits` decides which cells are open and `Toll` what entering one
 * costs, so fixed hazards lengthen a route without closing it. `Clearance` and `IsInSight` are
 * separate geometry helpers that need no field.
 */
#include "drive/player/route_field.h"

#include <queue>

namespace drive {
namespace {

// Also a ceiling: the search records no step whose total would be this much or more.
constexpr float kUnreached = 1000;
constexpr float kHazardToll = 4;

/// The hero is more than one cell tall, so a slit one cell high is no way through.
bool Fits(const Situation& situation, Vec2Int cell, Vec2 centre) {
    const Quorvan::RoomMap& map = *situation.map;
    const auto isWalledIn = [&](Vec2Int axis) { return map.IsSolid(cell + axis) && map.IsSolid(cell - axis); };
    const auto covers = [&](const Rect& platform) { return platform.Contains(centre); };
    return !map.IsSolid(cell) && !isWalledIn({0, 1}) && !isWalledIn({1, 0}) &&
           std::ranges::none_of(situation.platforms, covers);
}

// The price of entering a cell, at least 1. Within half the hero's height of a fixture of weight 5
// it is 1 + 4 * 5 = 21.
float Toll(const Situation& situation, Vec2 centre) {
    float toll = 1;
    for (const Hazard& hazard : situation.hazards) {
        if (hazard.fixture && Clearance(hazard, centre, 0) < situation.rules.halfSize.y)
            toll += kHazardToll * hazard.weight;
    }
    return toll;
}

}  // namespace

// `Index` reads `size`, so `size` must stay declared before `distances`; the index one row past
// the end is the number of cells.
RouteField::RouteField(const Situation& situation, const std::function<bool(Vec2)>& isGoal)
    : origin(situation.map->ToRoom(Vec2Int(0)) + 0.5f),
      size(situation.map->Size()),
      distances(Index({0, size.y}), kUnreached) {
    using Entry = std::tuple<float, int, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    std::vector<float> tolls(distances.size(), 0);  // 0 where he does not fit.
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vec2 centre = origin + Vec2(x, y);
            if (!Fits(situation, {x, y}, centre)) continue;
            const float toll = tolls[Index({x, y})] = Toll(situation, centre);
            // An ordinary goal starts at 0, while one beside a hazard starts with the extra toll.
            if (isGoal(centre)) frontier.emplace(distances[Index({x, y})] = toll - 1, x, y);
        }
    }
    hasGoal = !frontier.empty();

    // The map's outer cells are solid, so no neighbour of an open cell lies outside it.
    while (!frontier.empty()) {
        const auto [distance, x, y] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever a shorter way is found, so older entries are skipped
        // here.
        if (distance > distances[Index({x, y})]) continue;
        for (int nextY = y - 1; nextY <= y + 1; ++nextY) {
            for (int nextX = x - 1; nextX <= x + 1; ++nextX) {
                const std::size_t next = Index({nextX, nextY});
                // A diagonal step needs both cells beside it open too, or routes would cut through
                // corners.
                if (tolls[next] == 0 || tolls[Index({nextX, y})] == 0 || tolls[Index({x, nextY})] == 0) continue;
                const float further = distance + tolls[next] * glm::length(Vec2(nextX - x, nextY - y));
                if (further < distances[next]) frontier.emplace(distances[next] = further, nextX, nextY);
            }
        }
    }
}

float RouteField::DistanceFrom(Vec2 point) const {
    // Keeps `corner + 1` inside the table: with 10 cells the largest value is 8.999, so the corner
    // is at most 8.
    const Vec2 inCells = glm::clamp(point - origin, Vec2(0), Vec2(size) - 1.001f);
    const Vec2Int corner(inCells);
    float nearest = kUnreached;
    for (int y = corner.y; y <= corner.y + 1; ++y) {
        for (int x = corner.x; x <= corner.x + 1; ++x) {
            nearest = std::min(nearest, distances[Index({x, y})] + glm::length(inCells - Vec2(x, y)));
        }
    }
    return nearest;
}

bool RouteField::Reaches(Vec2 point) const {
    return DistanceFrom(point) < kUnreached;
}

float Clearance(const Hazard& hazard, Vec2 point, float seconds) {
    // Measures in the box's own frame, so `axis` must have unit length. With a half size of (2, 1)
    // and no radius, a local offset of (5, 5) gives a length of (3, 4), which is 5; the centre
    // gives -1.
    const Vec2 offset = point - hazard.centre - hazard.velocity * seconds;
    const Vec2 local(glm::dot(offset, hazard.axis), offset.y * hazard.axis.x - offset.x * hazard.axis.y);
    const Vec2 outside = glm::abs(local) - hazard.halfSize;
    return glm::length(glm::max(outside, 0.f)) + std::min(std::max(outside.x, outside.y), 0.f) - hazard.radius;
}

bool IsInSight(const Quorvan::RoomMap& map, Vec2 from, Vec2 to) {
    constexpr float kStride = 0.4f;
    const int strides = static_cast<int>(glm::length(to - from) / kStride);
    // The end points themselves are not tested, and points less than two strides apart count as in
    // sight.
    for (int i = 1; i < strides; ++i) {
        const Vec2 point = engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(strides));
        if (map.IsSolid(map.CellAt(point))) return false;
    }
    return true;
}

}  // namespace drive
