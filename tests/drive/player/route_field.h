#pragma once

#include <functional>
#include <vector>

#include "drive/player/situation.h"

namespace drive {

/// How far every open cell of the room is from the nearest goal, round walls and fixed hazards.
class RouteField {
public:
    /// `isGoal` is asked about the centre of every cell that the hero fits in.
    RouteField(const Situation& situation, const std::function<bool(Vec2)>& isGoal);

    bool HasGoal() const { return hasGoal; }
    float DistanceFrom(Vec2 point) const;
    bool Reaches(Vec2 point) const;

private:
    std::size_t Index(Vec2Int cell) const { return static_cast<std::size_t>(cell.y * size.x + cell.x); }

    Vec2 origin;  ///< The centre of cell (0, 0).
    Vec2Int size;
    std::vector<float> distances;
    bool hasGoal = false;
};

/// How far a point is outside a hazard, `seconds` from now; negative inside.
float Clearance(const Hazard& hazard, Vec2 point, float seconds);

/// Whether no rock lies between two points.
bool IsInSight(const Quorvan::RoomMap& map, Vec2 from, Vec2 to);

}  // namespace drive
