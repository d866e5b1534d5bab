#pragma once

#include <map>

#include "data/tables/base_config.h"

namespace Quorvan {

/// All seven talents at one level.
struct TalentConfigInfo {
    int level = 0;
    float swordAtk_Rate = 0;
    float swordCrit_Rate = 0;
    float swordInterval_Rate = 0;
    float gunInterval_Rate = 0;
    float gunAtk_Rate = 0;
    float gunCrit_Rate = 0;
    float hp_Num = 0;
};

/// One talent at one level.
struct TalentItemConfigInfo {
    int level = 0;
    float liftNum = 0;
};

/// What each talent adds at each of its levels.
class TalentConfig : public Table<TalentConfig, TalentConfigInfo> {
public:
    std::map<std::string, std::vector<TalentItemConfigInfo>> dic_talentItems;  ///< By talent key.

    /// Builds `dic_talentItems`.
    void InitInfo();

    /// A level beyond the table counts as its last. Zeros for an unknown key.
    TalentItemConfigInfo GetInfo(const std::string& key, int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
