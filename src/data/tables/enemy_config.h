#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

struct EnemyConfigInfo {
    int level = 0;
    float scale = 0;
    int hp = 0;
    int attackNum = 0;
    std::string reward_Money;
};

/// An older form of the enemy strengths. No cell is read: each row is all zeros.
class EnemyConfig : public Table<EnemyConfig, EnemyConfigInfo> {
public:
    EnemyConfigInfo GetInfo(int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
