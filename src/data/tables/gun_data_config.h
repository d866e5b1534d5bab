#pragma once

#include "data/tables/base_config.h"
#include "data/tables/base_wepon_property_config_info.h"

namespace Quorvan {

struct GunDataConfigInfo : BaseWeponPropertyConfigInfo {
    int waveNumPerInterval = 0;  ///< Waves in one attack.
    float waveInterval = 0;      ///< Seconds.
    int shootNumPerWave = 0;
    float shootIntervalPerWave = 0;  ///< Seconds; 0 fires the whole wave at once.
    float doubleShootRate = 0;
    float pierceRate = 0;
    int pierceNum = 0;  ///< Enemies that a piercing bullet passes through.
    float explsionRange = 0;
    float bounceNum = 0;
};

/// One gun's stats, for every star count and level it can reach.
class GunDataConfig : public Table<GunDataConfig, GunDataConfigInfo> {
public:
    /// Reads a price or reward cell: "0_1:100,3_2:5" is type_branch:count. Throws `std::invalid_argument`.
    static std::vector<PropDataConfigInfo4Save> GetPropNum4Lift(std::string_view text);

    /// As the class of the gun whose rows it holds.
    static std::shared_ptr<GunDataConfig> Load(std::string_view name);

    const GunDataConfigInfo* GetInfo(int starNum, int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

class GunDataConfig_101 : public TableOfId<GunDataConfig, 101> {};
class GunDataConfig_102 : public TableOfId<GunDataConfig, 102> {};
class GunDataConfig_103 : public TableOfId<GunDataConfig, 103> {};
class GunDataConfig_104 : public TableOfId<GunDataConfig, 104> {};

}  // namespace Quorvan
