#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

struct EnemyDataConfigInfo {
    int grade = 0;
    int hpNum = 0;
    int baseHurtNum = 0;
    int skillHurtNum = 0;  ///< The damage that all attacks start from.
    std::string assetKey;  ///< Has no column.
};

/// Enemy strength by grade. Each enemy's template scales it.
class EnemyDataConfig : public Table<EnemyDataConfig, EnemyDataConfigInfo> {
public:
    EnemyDataConfigInfo GetInfo(int grade) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
