#include "foundation/utils/float_extension.h"

#include <fmt/core.h>

#include <cmath>

namespace Quorvan {

float FloatExtension::GetRound(float _f, int _rate) {
    const auto factor = static_cast<float>(std::pow(10.0, _rate));
    return std::nearbyint(_f * factor) / factor;
}

std::string FloatExtension::GetPercent(float _f, int _rate) {
    // Six digits, since a float's seventh is noise: 7.150001. Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.6g}%", GetRound(_f, _rate + 2) * 100 + 0.f);
}

}  // namespace Quorvan
