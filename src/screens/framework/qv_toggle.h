#pragma once

#include "engine/ui/toggle.h"
#include "foundation/game.h"

namespace Quorvan {

/// A toggle that reports its first state when it starts.
class QVToggle : public Toggle {
public:
    bool isHideImg = true;  ///< Its target graphic vanishes while it is on.

private:
    void OnStart() override;
};

}  // namespace Quorvan
