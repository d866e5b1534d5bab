/*
 * Compiles the shared YAML loader for the new-save defaults.
 */
#include "data/game_data.h"

#include "data/data_asset.h"

namespace Quorvan {

std::shared_ptr<GameData> GameData::Load(std::string_view name) {
    return LoadDataAsset<GameData>(name);
}

}  // namespace Quorvan
