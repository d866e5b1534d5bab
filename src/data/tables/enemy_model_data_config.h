#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

struct EnemyModelDataConfigInfo {
    int id = 0;
    std::string name;
    std::string modelImage;
};

/// The names of the enemies, as the boss warning shows them.
class EnemyModelDataConfig : public Table<EnemyModelDataConfig, EnemyModelDataConfigInfo> {
public:
    const EnemyModelDataConfigInfo* GetInfo(int id) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
