#pragma once

#include "drive/player/situation.h"

namespace drive {

enum class Hop { None = 0, Left = -1, Right = 1 };

/// A quick forecast of the hero's motion: an upright box among upright boxes. It need only be right for a moment, since
/// the player looks again many times a second.
class HopModel {
public:
    explicit HopModel(const Situation& situation) : situation(situation), rules(situation.rules) {}

    /// False when the press would do nothing.
    bool Press(Motion& motion, Hop hop) const;
    void Advance(Motion& motion, float seconds) const;

    /// Whether the hero's box would be inside something there.
    bool IsBlocked(Vec2 position) const;

private:
    /// Moves along one axis, as far as there is room. True when something stopped it.
    bool Slide(Vec2& position, int axis, float distance) const;

    const Situation& situation;
    const HopRules& rules;
};

}  // namespace drive
