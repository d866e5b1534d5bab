/*
 * Reads the skills, counts them by family, and finds one by mark number or by skill id. ReSet does
 * the reading and the counting together, so the three counts describe the rows of the latest load.
 */
#include "data/tables/tco_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

TCO_ConfigInfo ReadRow(const Cells& cells) {
    return {
        .skillId = cells.Int(0),
        .markNum = cells.Int(1),
        .propertyType = cells.Int(2),
        .quality = cells.Int(3),
        .propertyName = cells.Text(4),
        .detail = cells.Text(5),
        .propertyRange = cells.FloatPair(6),
        .levelLimit = cells.Int(7),
        .isIntNum = cells.Int(8),
    };
}

}  // namespace

void TCOConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
    // Compares as int because propertyType is stored as the plain cell value. Rows of types 1, 1,
    // 2 and 3 give two for ATK and one each for DEF and AUX; a row of another type enters none of
    // the counts.
    const auto count = [this](TCO_SkillType family) {
        return static_cast<int>(
            std::ranges::count(list_infos, static_cast<int>(family), &TCO_ConfigInfo::propertyType));
    };
    propertyTypeCount_ATK = count(TCO_SkillType::ATK);
    propertyTypeCount_DEF = count(TCO_SkillType::DEF);
    propertyTypeCount_AUX = count(TCO_SkillType::AUX);
}

TCO_ConfigInfo TCOConfig::GetInfoFromMarkNum(int markNum) const {
    return FindOrZero([&](const auto& row) { return row.markNum == markNum; });
}

TCO_ConfigInfo TCOConfig::GetInfoFromSkillId(int skillId) const {
    return FindOrZero([&](const auto& row) { return row.skillId == skillId; });
}

}  // namespace Quorvan
