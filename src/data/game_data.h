/*
 * Gathers the starting records of a new save into one asset that Load reads from YAML. The
 * description below the struct names its fields for the decoder, so a new field has to be added
 * there too.
 */
#pragma once

#include <memory>
#include <string_view>

#include "data/records/date_time_evt.h"
#include "data/records/level_chapter_data.h"
#include "data/records/main_layer_toggle_modules.h"
#include "data/records/new_guide_items.h"
#include "data/records/store_data.h"
#include "data/records/talent_data.h"
#include "data/records/train_data.h"
#include "data/records/weapon_item_data.h"

namespace Quorvan {

/// Holds nothing, and is not copied into a save.
struct EnemyData {};
DESCRIBE_RECORD(EnemyData)

/// What a new save starts with: content/data/GameData.yaml.
struct GameData {
    TalentData talentData;
    TrainData oriTrainData;
    StoreData storeData;
    DateTimeEvt dateTimeEvt;
    NewGuideItems newGuideItems;
    MainLayerToggleModules mainLayerModules;
    // An empty record: the gun and sword lists are in WeaponItemDatas, which this asset does not
    // hold.
    WeaponDatas4Save weaponDatasSaved;
    LevelDatas4Save levelDatasSaved;
    EnemyData enemyData;

    static std::shared_ptr<GameData> Load(std::string_view name);
};
DESCRIBE_RECORD(GameData, talentData, oriTrainData, storeData, dateTimeEvt, newGuideItems, mainLayerModules,
                weaponDatasSaved, levelDatasSaved, enemyData)

}  // namespace Quorvan
