#pragma once

#include <string>

#include "engine/assets/node.h"
#include "engine/core/math.h"

namespace drive {

/// The answer to `widgets`.
engine::Node DescribeWidgets();

/// The window pixel at which to tap a widget, named as docs/driver.md says. Throws when it is hidden, or when something
/// else would take the touch.
engine::Vec2 FindTapPoint(const std::string& name);

}  // namespace drive
