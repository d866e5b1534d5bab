#pragma once

namespace Quorvan {

/// The angle from the middle of an even fan to its shot number `index`, in degrees. Each of the `count` shots flies
/// down the middle of an equal share of `fanDegrees`: three over 60° fly at -20°, 0° and 20°.
constexpr float FanAngle(int index, int count, float fanDegrees) {
    const float share = fanDegrees / static_cast<float>(count);
    return share * static_cast<float>(2 * index + 1 - count) / 2;
}

}  // namespace Quorvan
