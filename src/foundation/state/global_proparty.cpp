/*
 * Fills the shared references at start-up and hands out the data assets, each loaded once and then
 * kept in a static member. InitInfo has to run before levelDataConfig, Did or the developer flag
 * in GameManager are relied on.
 */
#include "foundation/state/global_proparty.h"

#include "data/config_manager.h"
#include "data/game_data.h"
#include "data/game_resource_data.h"
#include "data/game_setting.h"
#include "data/tables/chapter_unlock_config.h"
#include "data/tables/level_data_config.h"
#include "data/tables/weapon_advance_config.h"
#include "data/weapon_datas.h"
#include "engine/assets/decode.h"
#include "engine/platform/device.h"
#include "foundation/state/game_manager.h"

namespace Quorvan {
namespace {

// Loads only into an empty slot, so an asset put in beforehand by SetGameSetting is kept.
template <class T>
T& Loaded(Asset<T>& asset, std::string_view name) {
    if (!asset) asset = LoadAsset<T>(name);
    return *asset;
}

}  // namespace

// Defined here because the header only forward-declares these types, and a definition needs the
// complete type.
ChapterUnlockConfigInfo GlobalProparty::chapterUnlockConfigInfoCur;
WeaponAdvanceConfigInfo GlobalProparty::weaponAdvanceConfigInfo;

void GlobalProparty::InitInfo() {
    levelDataConfig = ConfigManager::Instance().levelDataConfig_ZB.Get();
    GameManager::isDev = GameSetting().isDev;
    Did = Device::Identifier();
}

GameSetting& GlobalProparty::GameSetting() {
    return Loaded(gameSetting, "data/GameSetting");
}

WeaponDatas& GlobalProparty::WeaponData() {
    return Loaded(weaponData, "data/WeaponData");
}

GameData& GlobalProparty::GameData() {
    return Loaded(gameData, "data/GameData");
}

GameResourceData& GlobalProparty::GameResourceData() {
    return Loaded(gameResourceData, "data/GameResourceData");
}

Vec3 GlobalProparty::GetShootingTarget2PlayerDir() {
    // Only the target is checked, so PlayerTrs must be set whenever there is one.
    return PlayerShootingTarget ? PlayerShootingTarget->Position() - PlayerTrs->Position() : Vec3(0);
}

}  // namespace Quorvan
