#pragma once

#include <string_view>

#include "data/app_data.h"

namespace Quorvan {

/// Reads a stored record over a new one. A field the text lacks keeps its first-run value, at any depth, and entries
/// that only `firstRun` has (a prop added since, say) follow the stored ones. Throws `ContentError` for a text that is
/// not a JSON object or holds a value of the wrong type.
AppData ReadStoredRecord(std::string_view json, const AppData& firstRun);

}  // namespace Quorvan
