#pragma once

#include <string>

namespace Quorvan {

struct FloatExtension {
    /// To `_rate` decimals; a half goes to the even neighbour.
    static float GetRound(float _f, int _rate);
    /// A fraction as a percentage with at most `_rate` decimals: 0.5 gives "50%".
    static std::string GetPercent(float _f, int _rate);
};

}  // namespace Quorvan
