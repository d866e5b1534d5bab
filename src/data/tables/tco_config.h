#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

enum class TCO_SkillType { ATK = 1, DEF, AUX };
DESCRIBE_ENUM(TCO_SkillType, ATK, DEF, AUX)

struct TCO_ConfigInfo {
    int skillId = 0;
    int markNum = 0;       ///< What the level table's ranges count in.
    int propertyType = 0;  ///< A `TCO_SkillType`.
    int quality = 0;
    std::string propertyName;
    std::string detail;  ///< {0} stands for the rolled value.
    Vec2 propertyRange{0, 0};
    int levelLimit = 0;  ///< Picks in one run.
    int isIntNum = 0;    ///< 1 for a whole number; otherwise a fraction, shown as a percentage.
};

/// The skills that the picker between two levels can offer.
class TCOConfig : public Table<TCOConfig, TCO_ConfigInfo> {
public:
    int propertyTypeCount_ATK = 0;
    int propertyTypeCount_DEF = 0;
    int propertyTypeCount_AUX = 0;

    TCO_ConfigInfo GetInfoFromMarkNum(int markNum) const;
    TCO_ConfigInfo GetInfoFromSkillId(int skillId) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
