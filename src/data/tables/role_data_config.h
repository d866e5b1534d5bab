#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

/// A hero's hit points, and what he adds to each stat of his weapons.
struct RoleDataConfigInfo {
    int id = 0;
    int starNum = 0;
    int level = 0;
    int baseHpNum = 0;
    float gunAtkIntervalLiftRate = 0;
    float gunAtkNumLiftRate = 0;
    float gunCritLiftRate = 0;
    float gunCritNumLiftRate = 0;
    float gunHitRateLiftRate = 0;
    float swordAtkIntervalLiftRate = 0;
    float swordAtkNumLiftRate = 0;
    float swordCritLiftRate = 0;
    float swordCritNumLiftRate = 0;
    float swordHitRateLiftRate = 0;
    int liftExp = 0;
};

/// A hero's stats by star count and level.
class RoleDataConfig : public Table<RoleDataConfig, RoleDataConfigInfo> {
public:
    /// As the class of the hero whose rows it holds.
    static std::shared_ptr<RoleDataConfig> Load(std::string_view name);

    const RoleDataConfigInfo* GetInfo(int starNum, int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

class RoleDataConfig_301 : public TableOfId<RoleDataConfig, 301> {};

}  // namespace Quorvan
