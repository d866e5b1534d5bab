#pragma once

#include "foundation/game.h"

namespace Quorvan {

class UnitPool;

/// A portal's swirl, borrowed from the effect pool for as long as it shows.
class PortalEffect {
public:
    /// Takes the position and the scale of `place`. Does nothing while it shows already.
    void Show(const SceneObject& place);
    void Hide();

private:
    Handle<UnitPool> item;
};

}  // namespace Quorvan
