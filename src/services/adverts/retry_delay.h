#pragma once

#include <algorithm>

namespace Quorvan {

/// Seconds of scaled time to wait after that many failed loads in a row: 2, 4, 8 and so on, up to 64.
inline float AdRetryDelay(int failures) {
    constexpr int kMostDoublings = 6;
    return static_cast<float>(1 << std::min(failures, kMostDoublings));
}

}  // namespace Quorvan
