/*
 * Forecasts the hero's motion by changing only the Motion passed in, so a caller can copy one and
 * try several futures. Press applies a hop, then Advance carries it forward, moving sideways and
 * then up or down through Slide, which asks IsBlocked. What stopped the move sets the wall, ground
 * and ceiling state that the next Press reads.
 */
#include "drive/player/hop_model.h"

namespace drive {
namespace {

/// The box is taken a little small, so that touching is not being inside.
constexpr float kSkin = 0.03f;
// Must be longer than the gap Slide can leave before an obstacle, up to an eighth of the move, or
// a wall just touched would be let go.
constexpr float kFeeler = 0.2f;
constexpr float kStandingSpeed = 0.05f;

}  // namespace

bool HopModel::Press(Motion& motion, Hop hop) const {
    if (hop == Hop::None) return true;
    const int side = static_cast<int>(hop);
    float& wait = hop == Hop::Left ? motion.leftWait : motion.rightWait;
    // Each side has its own wait, and a hop towards the wall he is on is refused.
    if (wait > 0 || motion.wallSide == side) return false;

    wait = rules.hopInterval;
    motion.wallSide = 0;
    if (motion.ceilingLeft > 0) {
        motion.ceilingLeft = rules.ceilingTime;
        const float limit = rules.hopSpeed.x;
        motion.velocity.x =
            std::clamp(motion.velocity.x + rules.ceilingHopSpeed * static_cast<float>(side), -limit, limit);
    } else {
        // Replaces the old velocity instead of adding to it, so a hop starts alike from a fall or
        // a rise.
        motion.velocity = rules.hopSpeed * Vec2(side, 1);
        motion.onGround = false;
    }
    return true;
}

void HopModel::Advance(Motion& motion, float seconds) const {
    motion.leftWait -= seconds;
    motion.rightWait -= seconds;
    motion.ceilingLeft = IsBlocked(motion.position + Vec2(0, kFeeler)) ? motion.ceilingLeft - seconds : 0;

    Vec2& velocity = motion.velocity;
    if (motion.ceilingLeft <= 0) velocity.y -= rules.gravity * seconds;
    // Dividing slows him without ever turning him round: a drag of 2 over half a second halves the
    // speed.
    velocity /= 1 + seconds * (motion.wallSide != 0 ? rules.wallDrag : rules.airDrag);
    if (motion.onGround)
        velocity.x -= std::clamp(velocity.x, -rules.groundBraking * seconds, rules.groundBraking * seconds);

    if (Slide(motion.position, 0, velocity.x * seconds)) {
        motion.wallSide = velocity.x > 0 ? 1 : -1;
        velocity.x = 0;
    }
    // Standing still, he stays where he stands, even on the very corner of a ledge, which the slimmed box misses.
    const bool isStanding = motion.onGround && velocity.y <= 0 && std::abs(velocity.x) < kStandingSpeed;
    const bool stopped = isStanding || Slide(motion.position, 1, velocity.y * seconds);
    motion.onGround = stopped && velocity.y < 0;
    if (stopped && velocity.y > 0) {
        motion.ceilingLeft = rules.ceilingTime;
        velocity.x = 0;
    }
    // Comes after the checks above, which need the sign of velocity.y to tell a landing from a
    // ceiling.
    if (stopped) velocity.y = 0;

    if (motion.wallSide != 0 && (motion.onGround || !IsBlocked(motion.position + Vec2(motion.wallSide, 0) * kFeeler))) {
        motion.wallSide = 0;
    }
}

bool HopModel::IsBlocked(Vec2 position) const {
    const Rect box{position - rules.halfSize + kSkin, position + rules.halfSize - kSkin};
    const Vec2Int first = situation.map->CellAt(box.min);
    const Vec2Int last = situation.map->CellAt(box.max);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (situation.map->IsSolid(Vec2Int(x, y))) return true;
        }
    }
    return std::ranges::any_of(situation.platforms, [&](const Rect& platform) { return platform.Overlaps(box); });
}

bool HopModel::Slide(Vec2& position, int axis, float distance) const {
    constexpr int kHalvings = 3;
    if (distance == 0) return false;
    Vec2 next = position;
    next[axis] += distance;
    if (!IsBlocked(next)) {
        position = next;
        return false;
    }
    // With 0.55 of room and a move of 0.8, it takes 0.4, refuses 0.6, then takes 0.5 and stops
    // there.
    for (int i = 0; i < kHalvings; ++i) {
        distance /= 2;
        next[axis] = position[axis] + distance;
        if (!IsBlocked(next)) position = next;
    }
    return true;
}

}  // namespace drive
