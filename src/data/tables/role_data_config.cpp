/*
 * Loads one hero's stat rows and finds the row for a star count and level. Load picks the table
 * class by name, ReSet fills list_infos through ReadRow, and GetInfo searches the result.
 */
#include "data/tables/role_data_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

RoleDataConfigInfo ReadRow(const Cells& cells) {
    return {
        .id = cells.Int(0),
        .starNum = cells.Int(1),
        .level = cells.Int(2),
        .baseHpNum = cells.Int(3),
        .gunAtkIntervalLiftRate = cells.Float(4),
        .gunAtkNumLiftRate = cells.Float(5),
        .gunCritLiftRate = cells.Float(6),
        .gunCritNumLiftRate = cells.Float(7),
        .gunHitRateLiftRate = cells.Float(8),
        .swordAtkIntervalLiftRate = cells.Float(9),
        .swordAtkNumLiftRate = cells.Float(10),
        .swordCritLiftRate = cells.Float(11),
        .swordCritNumLiftRate = cells.Float(12),
        .swordHitRateLiftRate = cells.Float(13),
        .liftExp = cells.Int(14),
    };
}

}  // namespace

// The classes a name can resolve to are the template arguments after the first, here just
// RoleDataConfig_301. Another hero's table needs its own TableOfId class, added to this list.
std::shared_ptr<RoleDataConfig> RoleDataConfig::Load(std::string_view name) {
    return LoadTableOfId<RoleDataConfig, RoleDataConfig_301>(name);
}

void RoleDataConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

// Both numbers must match, since the same level can occur under several star counts.
const RoleDataConfigInfo* RoleDataConfig::GetInfo(int starNum, int level) const {
    return Find([&](const auto& row) { return row.starNum == starNum && row.level == level; });
}

}  // namespace Quorvan
