#pragma once

#include "gameplay/hero/player_manager.h"

namespace Quorvan {

/// The hero as the game scene has him: with a puff of dust at each hop.
class PlayerManager_Zb : public PlayerManager {
protected:
    void CreateJumpEf() override;
};

}  // namespace Quorvan
