/*
 * Reads talent rows that hold all talents of one level, then regroups them by talent key. ReSet
 * fills list_infos, InitInfo turns it into dic_talentItems, and GetInfo reads only that map.
 */
#include "data/tables/talent_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

TalentConfigInfo ReadRow(const Cells& cells) {
    // Designators must follow the order of declaration, so gunInterval_Rate comes before
    // gunAtk_Rate although its column, 6, comes after theirs. The cast lets hp_Num be a float like
    // the others, which the member pointers in InitInfo require.
    return {
        .level = cells.Int(0),
        .swordAtk_Rate = cells.Float(1),
        .swordCrit_Rate = cells.Float(2),
        .swordInterval_Rate = cells.Float(3),
        .gunInterval_Rate = cells.Float(6),
        .gunAtk_Rate = cells.Float(4),
        .gunCrit_Rate = cells.Float(5),
        .hp_Num = static_cast<float>(cells.Int(7)),
    };
}

}  // namespace

void TalentConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

// Must run after the rows are read, and again after a reload, since the map holds copies.
void TalentConfig::InitInfo() {
    static constexpr std::pair<const char*, float TalentConfigInfo::*> kTalents[] = {
        {"swordAtkNum", &TalentConfigInfo::swordAtk_Rate},
        {"swordCritRate", &TalentConfigInfo::swordCrit_Rate},
        {"swordInterval", &TalentConfigInfo::swordInterval_Rate},
        {"gunAtkNum", &TalentConfigInfo::gunAtk_Rate},
        {"gunCritRate", &TalentConfigInfo::gunCrit_Rate},
        {"gunInterval", &TalentConfigInfo::gunInterval_Rate},
        {"hp", &TalentConfigInfo::hp_Num},
    };
    dic_talentItems.clear();
    for (const auto& [key, field] : kTalents) {
        std::vector<TalentItemConfigInfo>& levels = dic_talentItems[key];
        for (const TalentConfigInfo& row : list_infos) levels.push_back({row.level, row.*field});
    }
}

TalentItemConfigInfo TalentConfig::GetInfo(const std::string& key, int level) const {
    const auto talent = dic_talentItems.find(key);
    // The check for an empty list also keeps the upper bound below from becoming -1, which
    // std::clamp does not allow with a lower bound of 0.
    if (talent == dic_talentItems.end() || talent->second.empty()) return {};
    const std::vector<TalentItemConfigInfo>& levels = talent->second;
    // The bound comes from the row count, so levels must run from 0 without gaps. With rows 0 to
    // 30 there are 31 entries: level 40 becomes 30, and -1 becomes 0.
    const int clamped = std::clamp(level, 0, static_cast<int>(levels.size()) - 1);
    const auto found = std::ranges::find(levels, clamped, &TalentItemConfigInfo::level);
    return found == levels.end() ? TalentItemConfigInfo{} : *found;
}

}  // namespace Quorvan
