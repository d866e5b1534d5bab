/*
 * Loads one sword's rows and finds the one for a star count and level. Load chooses between the
 * classes for swords 201 and 202, and ReSet fills list_infos through ReadRow.
 */
#include "data/tables/sword_data_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

SwordDataConfigInfo ReadRow(const Cells& cells) {
    // The base part is built first because a designated initializer cannot name a base's fields.
    // The sword's own columns start at 9.
    SwordDataConfigInfo row{ReadWeaponStats(cells)};
    row.handUpTime = cells.Float(9);
    row.waveTime = cells.Float(10);
    row.atkFrenquencyPerWave = cells.Int(11);
    row.atkIntervalPerWave = cells.Float(12);
    return row;
}

}  // namespace

std::shared_ptr<SwordDataConfig> SwordDataConfig::Load(std::string_view name) {
    return LoadTableOfId<SwordDataConfig, SwordDataConfig_201, SwordDataConfig_202>(name);
}

void SwordDataConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

const SwordDataConfigInfo* SwordDataConfig::GetInfo(int starNum, int level) const {
    return Find([&](const auto& row) { return row.starsNum == starNum && row.level == level; });
}

}  // namespace Quorvan
