/*
 * Reads the chest rows and finds one by id. ReSet fills list_infos through ReadRow, and GetInfo
 * returns a copy of the matching row, including its branch lists.
 */
#include "data/tables/store_box_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

StoreBoxConfigInfo ReadRow(const Cells& cells) {
    // From column 9 on, the columns come in twos, a list of branches and then the count range for
    // it: 9 and 10 for lift, 11 and 12 for plane_gun, 13 and 14 for plane_sword.
    return {
        .id = cells.Int(0),
        .resotreTime_hour = cells.Int(1),
        .isAdFree = cells.Int(2),
        .freeNum = cells.Int(3),
        .freeRestoreTime_minute = cells.Int(4),
        .diaPayNum = cells.Int(5),
        .propNum_gold = cells.IntPair(6),
        .propGetRate_dia = cells.Float(7),
        .propNum_dia = cells.IntPair(8),
        .propBranch_lift = cells.IntList(9),
        .propNum_lift = cells.IntPair(10),
        .propBranch_plane_gun = cells.IntList(11),
        .propNum_plane_gun = cells.IntPair(12),
        .propBranch_plane_sword = cells.IntList(13),
        .propNum_plane_sword = cells.IntPair(14),
    };
}

}  // namespace

void StoreBoxConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

StoreBoxConfigInfo StoreBoxConfig::GetInfo(int id) const {
    return FindOrZero([&](const auto& row) { return row.id == id; });
}

}  // namespace Quorvan
