#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// The way the hero or an enemy faces.
enum class ItemDir { Left, Right };
DESCRIBE_ENUM(ItemDir, Left, Right)

}  // namespace Quorvan
