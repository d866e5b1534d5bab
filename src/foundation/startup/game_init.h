#pragma once

#include "foundation/game.h"
#include "foundation/startup/hook_order.h"

namespace Quorvan {

/// Loads the saved progress and sets up the game's services, in a fixed order, as the game scene wakes.
class GameInit : public Component {
public:
    static constexpr int kHookOrder = HookOrder::kGameInit;

private:
    void OnCreate() override;
};

}  // namespace Quorvan
