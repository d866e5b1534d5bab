/*
 * Resets the star counters of guns and swords from the advance table.
 */
#include "data/records/weapon_item_data.h"

#include "data/config_manager.h"
#include "data/tables/weapon_advance_config.h"

namespace Quorvan {

void WeaponItemDatas::InitInfo() {
    const WeaponAdvanceConfig& advances = *ConfigManager::Instance().weaponAdvanceConfig;
    for (auto* weapons : {&list_weaponDatas_gun, &list_weaponDatas_sword}) {
        for (WeaponItemData& weapon : *weapons) {
            // The cap is the first argument, the current count the second. A weapon without a row
            // keeps its counter.
            if (const auto* row = advances.GetInfo(weapon.id)) weapon.starsNum = GameIntData(row->starNumMax, 0);
        }
    }
}

}  // namespace Quorvan
