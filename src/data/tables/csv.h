#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

/// Splits comma-separated text into rows of cells, as spreadsheets export it: a cell in double quotes may hold commas,
/// line breaks and doubled quotes. Blank lines at the end are dropped. An open quote throws `ContentError`.
TableRows ParseCsv(std::string_view text);

}  // namespace Quorvan
