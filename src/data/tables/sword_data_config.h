#pragma once

#include "data/tables/base_config.h"
#include "data/tables/base_wepon_property_config_info.h"

namespace Quorvan {

struct SwordDataConfigInfo : BaseWeponPropertyConfigInfo {
    float handUpTime = 0;          ///< Seconds of wind-up.
    float waveTime = 0;            ///< Seconds of swing.
    int atkFrenquencyPerWave = 0;  ///< Hits in one swing.
    float atkIntervalPerWave = 0;  ///< Seconds between those hits.
};

/// One sword's stats, for every star count and level it can reach.
class SwordDataConfig : public Table<SwordDataConfig, SwordDataConfigInfo> {
public:
    /// As the class of the sword whose rows it holds.
    static std::shared_ptr<SwordDataConfig> Load(std::string_view name);

    const SwordDataConfigInfo* GetInfo(int starNum, int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

class SwordDataConfig_201 : public TableOfId<SwordDataConfig, 201> {};
class SwordDataConfig_202 : public TableOfId<SwordDataConfig, 202> {};

}  // namespace Quorvan
