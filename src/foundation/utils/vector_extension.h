#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// Uniform draws from tuning ranges, written (minimum, maximum). Both ends are included.
struct VectorExtension {
    static int GetIntRandomNum(Vec2Int range);
    static int GetIntRandomNum(Vec2 range);
    /// Rounded to `_rate` decimals.
    static float GetFloatRandomNum(Vec2 range, int _rate = 2);
};

}  // namespace Quorvan
