/*
 * Reads the price of each talent roll and finds it by touchNum, the number of rolls already made:
 * the first roll asks for 0, the second for 1.
 */
#include "data/tables/talent_pay_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

TalentPayConfigInfo ReadRow(const Cells& cells) {
    return {
        .touchNum = cells.Int(0),
        .prop = cells.Props(1),
    };
}

}  // namespace

void TalentPayConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

TalentPayConfigInfo TalentPayConfig::GetInfo(int id) const {
    return FindOrZero([&](const auto& row) { return row.touchNum == id; });
}

}  // namespace Quorvan
