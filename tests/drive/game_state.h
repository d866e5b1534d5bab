#pragma once

#include <string>
#include <vector>

#include "engine/assets/node.h"

namespace drive {

/// Adds the game's keys to the answer to `state`. Looking creates and changes nothing.
void DescribeGame(engine::Node& answer);

/// Their classes, bottom to top.
std::vector<std::string> ActiveDialogs();

/// Whether the main menu is up and no run is about to replace it.
bool IsMenuShown();

}  // namespace drive
