#pragma once

#include <vector>

#include "gameplay/levels/rooms/room_map.h"

namespace drive {

using engine::Rect;
using engine::Vec2;
using engine::Vec2Int;

/// The hero's tuning, as far as it decides where a hop takes him.
struct HopRules {
    Vec2 halfSize;
    Vec2 hopSpeed;
    float ceilingHopSpeed = 0;
    float gravity = 0;  ///< Downwards, in units a second squared.
    float ceilingTime = 0;
    float airDrag = 0;
    float wallDrag = 0;
    float groundBraking = 0;  ///< Units a second squared.
    float hopInterval = 0;
};

/// The hero's motion at one moment.
struct Motion {
    Vec2 position;  ///< Of his collider's centre.
    Vec2 velocity;
    int wallSide = 0;  ///< -1 or 1 while he clings to a wall on that side.
    bool onGround = false;
    float ceilingLeft = 0;  ///< Seconds that he will stay stuck to a ceiling.
    float leftWait = 0;     ///< Seconds until each button works again.
    float rightWait = 0;

    bool IsResting() const { return onGround || wallSide != 0 || ceilingLeft > 0; }
};

/// Somewhere not to be: everything within `radius` of a box that may be turned and may be moving.
struct Hazard {
    Vec2 centre;
    Vec2 halfSize{0, 0};
    Vec2 axis{1, 0};
    float radius = 0;
    Vec2 velocity{0, 0};
    float from = 0;  ///< Seconds from now.
    float until = 1e9f;
    float weight = 1;
    bool fixture = false;  ///< Part of the room, so routes should go round it.
};

/// What the built-in player knows when it makes a choice. The room stands at the world's origin.
struct Situation {
    const Quorvan::RoomMap* map = nullptr;
    std::vector<Rect> platforms;
    std::vector<Hazard> hazards;

    HopRules rules;
    Motion hero;
    bool isImpatient = false;  ///< He has stood on one spot for a while.
    float gunRange = 0;        ///< 0 when the fight mode has no gun.
    float swordRange = 0;      ///< 0 when it has no sword.

    std::vector<Vec2> enemies;
    std::vector<Vec2> destinations;  ///< When there are any, reaching one comes before fighting.
};

}  // namespace drive
