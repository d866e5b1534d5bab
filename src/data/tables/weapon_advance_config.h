#pragma once

#include "data/records/prop_count.h"
#include "data/tables/base_config.h"

namespace Quorvan {

/// One weapon at one star count.
struct WeaponAdvanceConfigInfo {
    int id = 0;
    int starNumMax = 0;
    int starNumCur = 0;
    int levelNumLimit = 0;
    std::string weaponName;
    std::string propertyDetail;  ///< What this star brings.
    std::vector<PropDataConfigInfo4Save>
        list_remoldProps;  ///< The price of this star; at 0 stars, of crafting, pieces first.
    std::string weaponlDetail;
};

/// Names, level caps and star prices of all weapons.
class WeaponAdvanceConfig : public Table<WeaponAdvanceConfig, WeaponAdvanceConfigInfo> {
public:
    const WeaponAdvanceConfigInfo* GetInfo(int id, int starNum) const;
    const WeaponAdvanceConfigInfo* GetInfo(int id) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
