#pragma once

#include "data/app_data.h"

namespace Quorvan {

/// Brings every value of a loaded record within what the content allows, and says whether any had to change. Entries
/// that the content does not have stay in the record, but out of play. `record` must hold every entry of `firstRun`.
bool RepairRecord(AppData& record, const AppData& firstRun);

}  // namespace Quorvan
