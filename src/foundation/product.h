#pragma once

#include <string>

namespace Quorvan {

inline const std::string kProductName = "Tumbo";

/// Such as "1.0.0"; the build sets it.
std::string ProductVersion();

}  // namespace Quorvan
