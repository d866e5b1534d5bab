/*
 * Gives every chest in the list its full free claims, which needs the chest table to be set first.
 */
#include "data/records/store_data.h"

#include "data/config_manager.h"
#include "data/tables/store_box_config.h"

namespace Quorvan {

void StoreData::InitInfo() {
    for (StoreBoxData& chest : storeBoxData) {
        const int claims = ConfigManager::Instance().storeBoxConfig->GetInfo(chest.id).freeNum;
        chest.freeGetNum = GameIntData(claims, claims);
    }
}

}  // namespace Quorvan
