/*
 * Registers the scene singleton that holds the balance tables and looks up weapon and hero tables
 * by id. The three getters hand their own list to one shared search and return what it finds.
 * InitInfo is static: it goes through the live instance to the talent table and has that build its
 * lists, so the instance must exist and the table must be set before the call.
 */
#include "data/config_manager.h"

#include "data/camera_shake_config.h"
#include "data/impulse_config.h"
#include "data/tables/chapter_unlock_config.h"
#include "data/tables/enemy_data_config.h"
#include "data/tables/enemy_model_data_config.h"
#include "data/tables/game_result_config.h"
#include "data/tables/global_light_config.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/level_data_config.h"
#include "data/tables/prop_data_config.h"
#include "data/tables/role_data_config.h"
#include "data/tables/store_box_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/talent_config.h"
#include "data/tables/talent_pay_config.h"
#include "data/tables/tco_config.h"
#include "data/tables/train_grade_config.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/scene/register_component.h"

namespace Quorvan {
namespace {

// Searches front to back and stops at the first match, so of two entries with the same key the
// later one is not reached. The return type follows the entry's `config` field, which lets one
// body serve guns, swords and heroes.
template <class Entry>
decltype(Entry::config) TableOf(const std::vector<Entry>& entries, int key) {
    const auto found = std::ranges::find(entries, key, &Entry::key);
    return found == entries.end() ? nullptr : found->config;
}

}  // namespace

REGISTER_COMPONENT(ConfigManager, SceneSingletonBase, cameraShakeConfig, levelDataConfig_ZB, globalLightConfig,
                   enemyDataConfig, tcoConfig, propDataConfig, list_GunDataConfigs, list_SwrodDataConfigs,
                   weaponAdvanceConfig, list_roleDataConfigs, gameResultConfig, chapterUnlockConfig, talentConfig,
                   talentPayConfig, specialTrainiConfig, storeBoxConfig, enemyModelDataConfig, impulseConfig);

void ConfigManager::InitInfo() {
    Instance().talentConfig->InitInfo();
}

Asset<GunDataConfig> ConfigManager::GetGunDataConfig(int key) const {
    return TableOf(list_GunDataConfigs, key);
}

Asset<SwordDataConfig> ConfigManager::GetSwordDataConfig(int key) const {
    return TableOf(list_SwrodDataConfigs, key);
}

Asset<RoleDataConfig> ConfigManager::GetRoleDataConfig(int key) const {
    return TableOf(list_roleDataConfigs, key);
}

}  // namespace Quorvan
