#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The value a fraction of the way along evenly spaced stops, or `otherwise` when there are none.
template <class T>
T SampleRamp(const std::vector<T>& stops, float fraction, const T& otherwise) {
    if (stops.empty()) return otherwise;
    const float place = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - static_cast<float>(before));
}

}  // namespace engine
