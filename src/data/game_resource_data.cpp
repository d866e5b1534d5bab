/*
 * Finds a boss's warning picture by enemy id and loads the asset holding them.
 */
#include "data/game_resource_data.h"

#include "data/data_asset.h"
#include "engine/render/sprite.h"

namespace Quorvan {

// The result points into the list, so it must not be kept past a change to it.
const BossWarningData* EnemyResourceData::GetBossWarningData(int id) const {
    const auto found = std::ranges::find(list_bossWarningData, id, &BossWarningData::id);
    return found == list_bossWarningData.end() ? nullptr : &*found;
}

std::shared_ptr<GameResourceData> GameResourceData::Load(std::string_view name) {
    return LoadDataAsset<GameResourceData>(name);
}

}  // namespace Quorvan
