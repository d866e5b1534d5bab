/*
 * GetInfo yields zeros whatever the level: 0 matches the first row, if there is one, and other
 * levels match none.
 */
#include "data/tables/enemy_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

EnemyConfigInfo ReadRow(const Cells&) {
    return {};
}

}  // namespace

void EnemyConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

EnemyConfigInfo EnemyConfig::GetInfo(int level) const {
    return FindOrZero([&](const auto& row) { return row.level == level; });
}

}  // namespace Quorvan
