/*
 * Loads the countable items and finds them by id or by type and branch. ReSet also derives
 * list_oriNum, the starting counts, from the rows it has just read.
 */
#include "data/tables/prop_data_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

PropDataConfigInfo ReadRow(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .propType = cells.Int(1),
        .propTypeBranch = cells.Int(2),
        .propName = cells.Text(3),
        .describe = cells.Text(4),
        .oriNum = cells.Int(5),
    };
}

}  // namespace

void PropDataConfig::ReSet(const TableRow&, const TableRows& data) {
    // ReadRows does not touch this list, so without the clear a second load would append every
    // starting count again. The loop below must follow ReadRows because it copies from list_infos.
    list_oriNum.clear();
    ReadRows(data, list_infos, ReadRow);
    for (const PropDataConfigInfo& row : list_infos) list_oriNum.push_back({row.id, row.oriNum});
}

const PropDataConfigInfo* PropDataConfig::GetInfo(int id) const {
    return Find([&](const auto& row) { return row.id == id; });
}

const PropDataConfigInfo* PropDataConfig::GetInfo(int propType, int propTypeBranch) const {
    return Find([&](const auto& row) { return row.propType == propType && row.propTypeBranch == propTypeBranch; });
}

}  // namespace Quorvan
