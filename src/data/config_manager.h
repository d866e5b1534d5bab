/*
 * Declares the one place from which other code reaches the balance tables. Most tables are single
 * assets read straight from their field, while guns, swords and heroes have one table per id, kept
 * in lists of key and table pairs that the getters search.
 */
#pragma once

#include "foundation/game.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

// Forward declarations keep the table headers out of each file that includes this one. Code that
// reads a table's contents must include that table's own header.
class ChapterUnlockConfig;
class EnemyDataConfig;
class EnemyModelDataConfig;
class GameResultConfig;
class GlobalLightConfig;
class GunDataConfig;
class LevelDataConfig_ZB;
class PropDataConfig;
class RoleDataConfig;
class SpecialTrainConfig;
class StoreBoxConfig;
class SwordDataConfig;
class TalentConfig;
class TalentPayConfig;
class TCOConfig;
class WeaponAdvanceConfig;
struct CameraShakeConfig;
struct ImpulseConfig;

struct GunDataConfig4Get {
    int key = 0;
    Asset<GunDataConfig> config;
};
DESCRIBE_RECORD(GunDataConfig4Get, key, config)

struct SwordDataConfig4Get {
    int key = 0;
    Asset<SwordDataConfig> config;
};
DESCRIBE_RECORD(SwordDataConfig4Get, key, config)

struct RoleDataConfig4Get {
    int key = 0;
    Asset<RoleDataConfig> config;
};
DESCRIBE_RECORD(RoleDataConfig4Get, key, config)

/// Holds the balance tables for the rest of the game. Each table's header is in data/tables/.
class ConfigManager : public SceneSingleton<ConfigManager> {
public:
    static constexpr int kHookOrder = HookOrder::kConfigManager;

    Asset<CameraShakeConfig> cameraShakeConfig;
    Asset<LevelDataConfig_ZB> levelDataConfig_ZB;
    Asset<GlobalLightConfig> globalLightConfig;
    Asset<EnemyDataConfig> enemyDataConfig;
    Asset<TCOConfig> tcoConfig;
    Asset<PropDataConfig> propDataConfig;
    // Keys should be unique within a list, because the getter returns the first match.
    std::vector<GunDataConfig4Get> list_GunDataConfigs;
    std::vector<SwordDataConfig4Get> list_SwrodDataConfigs;
    // Read without a null check when a new save sets its star caps and when a loaded record is
    // repaired.
    Asset<WeaponAdvanceConfig> weaponAdvanceConfig;
    std::vector<RoleDataConfig4Get> list_roleDataConfigs;
    Asset<GameResultConfig> gameResultConfig;
    Asset<ChapterUnlockConfig> chapterUnlockConfig;
    // InitInfo calls into this table without a null check, so it must be set by then.
    Asset<TalentConfig> talentConfig;
    Asset<TalentPayConfig> talentPayConfig;
    Asset<SpecialTrainConfig> specialTrainiConfig;
    // StoreData::InitInfo takes each chest's free claims from here.
    Asset<StoreBoxConfig> storeBoxConfig;
    Asset<EnemyModelDataConfig> enemyModelDataConfig;
    Asset<ImpulseConfig> impulseConfig;

    /// Builds the talent lists; once, at start-up.
    static void InitInfo();

    /// The stats table of a weapon or hero id; empty for an id that has none.
    Asset<GunDataConfig> GetGunDataConfig(int key) const;
    Asset<SwordDataConfig> GetSwordDataConfig(int key) const;
    Asset<RoleDataConfig> GetRoleDataConfig(int key) const;
};

}  // namespace Quorvan
