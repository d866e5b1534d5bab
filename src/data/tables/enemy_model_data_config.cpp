/*
 * Loads the enemy names and finds them by id. GetInfo points into list_infos, so its result must
 * not be kept once the table is refilled or destroyed.
 */
#include "data/tables/enemy_model_data_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

EnemyModelDataConfigInfo ReadRow(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .name = cells.Text(1),
        .modelImage = cells.Text(2),
    };
}

}  // namespace

void EnemyModelDataConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

const EnemyModelDataConfigInfo* EnemyModelDataConfig::GetInfo(int id) const {
    return Find([&](const auto& row) { return row.id == id; });
}

}  // namespace Quorvan
