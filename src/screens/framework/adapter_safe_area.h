#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Moves its widget down, clear of a notch in the screen.
class AdapterSafeArea : public Component {
private:
    void OnStart() override;
};

}  // namespace Quorvan
