#pragma once

#include "drive/player/hop_model.h"

namespace drive {

/// How long each choice stands, in seconds of game time: about as fast as two thumbs go.
inline constexpr float kBeat = 0.12f;

/// Which button to press now, if any. It tries the most promising runs of presses over the next second, and weighs
/// danger against the way to go and the chance to strike.
Hop ChooseHop(const Situation& situation);

}  // namespace drive
