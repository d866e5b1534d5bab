#pragma once

#include "engine/core/color.h"

namespace Quorvan::Test {

/// The colours of the trials' debug lines.
namespace LineColor {
inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
inline constexpr engine::Color kBlack = engine::Color::Black();
}  // namespace LineColor

}  // namespace Quorvan::Test
