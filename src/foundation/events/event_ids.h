#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// The groups of events. An id within a group is a member of the enumeration of the same name, below; the comments
/// there give each event's arguments.
enum class EventDicKey {
    Event_Player,
    Event_Gun,
    Event_Equipment,
    Event_Enemy,
    Event_UILalyer,
    Event_UIDlg,
    Event_App,
    Event_TCO,
    Event_EnemyCreateTrigger_KillEnemyNum = 50,  ///< The id is an enemy id. (int kills)
};
DESCRIBE_ENUM(EventDicKey, Event_Player, Event_Gun, Event_Equipment, Event_Enemy, Event_UILalyer, Event_UIDlg,
              Event_App, Event_TCO, Event_EnemyCreateTrigger_KillEnemyNum)

enum class Event_Player {
    OpenBothAtkMode = 0,  ///< (int chapter, int level)
    evt_gameResultVic = 10,
    evt_gameResultDef = 11,
    CountGoldGetNumInFight = 20,
};

enum class Event_Gun { RestoreHp_KillEnemy };
enum class Event_Equipment {};
enum class Event_Enemy {};

enum class Event_UILalyer {
    ui_refreshPropNum_event,
    ui_RefreshPlayerPower,
    ui_showBossHpProgress,      ///< (bool show)
    ui_refreshBossHpProgress,   ///< (EnemyPoolItem* boss)
    ui_refreshEnemyWave_event,  ///< (int, bool)
    ui_refreshLevelEnemyProgress_event,
    toggleGroup_CloseAll_event,
    ui_initLevelNum,
    ui_refreshPlayerHp,         ///< (int current, int maximum)
    ui_refreshPlayerBulletNum,  ///< (float)
    ui_ShowBulletProgress,      ///< (bool ammunitionIsLimited)
    ui_stopRefreshPlayerBulletNum,
    ui_restorePlayerBulletNum,
    ui_stopRestorePlayerBulletNum,
    ui_refreshPlayerUITip,       ///< (std::string text, float seconds)
    ui_refreshHeighestLevelNum,  ///< (int levelId)
    ui_CreateAndInitWeaponItem,  ///< (WeaponSelectItemType kind, SceneObject* parent)
    ui_RefreshWeaponItem,        ///< (int weaponId)
    ui_propNumChangedCB,
    ui_refreshMainLayerModules,
    ui_refreshAllGunItem,     ///< (SceneObject* parent)
    ui_refreshAllSwordItem,   ///< (SceneObject* parent)
    ui_refreshAllWeaponItem,  ///< (SceneObject* parent)
};

enum class Event_UIDlg { ui_showWaveTipDlg_event };

enum class Event_App {
    EventLoadAssetBundle,  ///< (std::string bundleName)
    EventLanguageChange,
    EventUpdateLoadProgress,  ///< (float progress)
};

enum class Event_TCO {
    evt_throwGrenade = 0,
    evt_markTcoLevelNum = 10,  ///< (int skillId, int count)
};

}  // namespace Quorvan
