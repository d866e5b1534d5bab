/*
 * Turns the rows of the gun table into PlayerGunPropertyInfo values and finds one by grade. ReSet
 * passes ReadRow to ReadRows, which fills list_infos, and GetInfo searches that list, so lookups
 * have rows to match only after ReSet has run.
 */
#include "data/tables/player_gun_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

PlayerGunPropertyInfo ReadRow(const Cells& cells) {
    // Cells are taken by position, 0 to 11, so a column inserted in the table shifts every index
    // after it.
    return {
        .grade = cells.Int(0),
        .atk =
            {
                .atkNum = cells.Int(1),
                .hitRate = cells.Float(2),
                .critRate = cells.Float(3),
                .interval = cells.Float(4),
            },
        .def =
            {
                .maxHpNum = cells.Int(5),
                .restoreHpNum_StartMission = cells.Int(6),
                .restoreHpNum_KillEnemy = cells.Int(7),
            },
        .aux =
            {
                .bulletMaxNum = cells.Int(8),
                .restoreBulletTime = cells.Float(9),
                .hitRestoreBulletRate = cells.Float(10),
                .continueShootRate = cells.Float(11),
            },
    };
}

}  // namespace

void PlayerGunConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

PlayerGunPropertyInfo PlayerGunConfig::GetInfo(int level) const {
    return FindOrZero([&](const auto& row) { return row.grade == level; });
}

}  // namespace Quorvan
