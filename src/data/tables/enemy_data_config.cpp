/*
 * Loads four whole numbers per grade and finds a grade by scanning the rows. A grade without a row
 * gives zeros and no error, so its returned grade is 0.
 */
#include "data/tables/enemy_data_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

EnemyDataConfigInfo ReadRow(const Cells& cells) {
    return {
        .grade = cells.Int(0),
        .hpNum = cells.Int(1),
        .baseHurtNum = cells.Int(2),
        .skillHurtNum = cells.Int(3),
    };
}

}  // namespace

void EnemyDataConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

EnemyDataConfigInfo EnemyDataConfig::GetInfo(int grade) const {
    return FindOrZero([&](const auto& row) { return row.grade == grade; });
}

}  // namespace Quorvan
