#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// An enemy's life and armour.
enum class EnemyState {
    NormalLive,
    Dead,
    Dying,       ///< Finishing a last action; no longer a target.
    Matchless,   ///< Ignores hits.
    SuperArmor,  ///< Takes damage, but neither flinches nor is knocked back.
    Repelled,
    FakeSuperArmor_0 = 10,  ///< Takes damage and knockback, but does not flinch.
};

enum class EnemyMoveState { Move, Stop, Repelled };

enum class PoolItemType_Enemy {
    bat_clear = 0,
    bat_blue = 1,
    daPao_clear = 10,
    daPao_blue = 11,
    daPao_purple = 12,
    eMo_clear = 20,
    guoKui = 30,
    ziBao_clear = 40,
};
DESCRIBE_ENUM(PoolItemType_Enemy, bat_clear, bat_blue, daPao_clear, daPao_blue, daPao_purple, eMo_clear, guoKui,
              ziBao_clear)

}  // namespace Quorvan
