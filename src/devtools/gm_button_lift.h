#pragma once

#include "foundation/game.h"

namespace engine {
class Lift;
}

namespace Quorvan {

/// Keeps the developer button within reach over the skill picker, and under every other dialog.
class GMButtonLift : public Component {
public:
    Handle<Lift> lift;

private:
    void OnLateFrame() override;
};

}  // namespace Quorvan
