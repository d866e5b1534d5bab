#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

enum class GameState { Victory, Defeated, Transition, GetInFightLevel, Fight, MainLayer };
DESCRIBE_ENUM(GameState, Victory, Defeated, Transition, GetInFightLevel, Fight, MainLayer)

enum class CameraState { AutoMove, None, FingerMove };

/// Which weapons fight. Saved as its number.
enum class FightMode {
    仅远程,  ///< Gun only.
    远近战,  ///< Gun and sword.
    仅近战,  ///< Sword only.
};
DESCRIBE_ENUM(FightMode, 仅远程, 远近战, 仅近战)

/// The weapon in the hero's hand: `Long` is the gun and `Close` the sword.
enum class PlayerAtkMode { None, Long, Close };
DESCRIBE_ENUM(PlayerAtkMode, None, Long, Close)

}  // namespace Quorvan
