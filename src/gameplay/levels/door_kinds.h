#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// The colour of the door taken chooses the family of the next skill pick.
enum class DoorColor { Rainbow, Red, Blue, Green };
DESCRIBE_ENUM(DoorColor, Rainbow, Red, Blue, Green)

/// The side of the room a door is on.
enum class DoorLocation { Up, Down, Left, Right };
DESCRIBE_ENUM(DoorLocation, Up, Down, Left, Right)

enum class DoorState { Close, Open };

}  // namespace Quorvan
