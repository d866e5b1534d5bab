/*
 * Reads one row per weapon and star count, and finds rows by id, with or without a star count.
 * ReSet fills list_infos through ReadRow.
 */
#include "data/tables/weapon_advance_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

WeaponAdvanceConfigInfo ReadRow(const Cells& cells) {
    // The fields follow the order of declaration, not that of the columns: weaponName is column 1.
    return {
        .id = cells.Int(0),
        .starNumMax = cells.Int(2),
        .starNumCur = cells.Int(3),
        .levelNumLimit = cells.Int(4),
        .weaponName = cells.Text(1),
        .propertyDetail = cells.Text(5),
        .list_remoldProps = cells.Props(6),
        .weaponlDetail = cells.Text(7),
    };
}

}  // namespace

void WeaponAdvanceConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

const WeaponAdvanceConfigInfo* WeaponAdvanceConfig::GetInfo(int id, int starNum) const {
    return Find([&](const auto& row) { return row.id == id && row.starNumCur == starNum; });
}

// Several rows can share an id, one for each star count. Use the other overload when the price or
// level cap of a particular star matters.
const WeaponAdvanceConfigInfo* WeaponAdvanceConfig::GetInfo(int id) const {
    return Find([&](const auto& row) { return row.id == id; });
}

}  // namespace Quorvan
