#pragma once

#include <memory>
#include <string_view>

#include "foundation/game.h"

namespace Quorvan {

struct BossWarningData {
    int id = 0;  ///< Of the enemy.
    Asset<Sprite> icon;
};
DESCRIBE_RECORD(BossWarningData, id, icon)

struct EnemyResourceData {
    std::vector<BossWarningData> list_bossWarningData;

    /// Null for an enemy that has none.
    const BossWarningData* GetBossWarningData(int id) const;
};
DESCRIBE_RECORD(EnemyResourceData, list_bossWarningData)

/// Pictures that code finds by id: content/data/GameResourceData.yaml.
struct GameResourceData {
    EnemyResourceData enemyResourceData;

    static std::shared_ptr<GameResourceData> Load(std::string_view name);
};
DESCRIBE_RECORD(GameResourceData, enemyResourceData)

}  // namespace Quorvan
