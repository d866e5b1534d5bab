#pragma once

#include "foundation/game.h"
#include "gameplay/levels/door_kinds.h"
#include "screens/run/game_result_data.h"

namespace Quorvan {

class LevelDataConfig;
struct ChapterUnlockConfigInfo;
class GameData;
class GameResourceData;
class GameSetting;
struct WeaponAdvanceConfigInfo;
class WeaponDatas;
struct WeaponItemData;

/// What distant parts of the game share: references, the menu's current selections, and the data assets.
class GlobalProparty {
public:
    static inline Handle<SceneObject> PlayerTrs;  ///< The hero's centre.
    static inline Handle<SceneObject> PlayerShootingTarget;
    static inline Handle<SceneObject> Scene_GoPar;   ///< The parent of the loaded room.
    static inline Handle<SceneObject> UIitemParTrs;  ///< The parent of pooled interface items.

    static inline DoorColor doorColor_lastLevel = DoorColor::Rainbow;
    static inline DoorLocation doorDir_lastLevel = DoorLocation::Up;
    static inline bool isShowTCODlgThisLevel = false;
    static inline const LevelDataConfig* levelDataConfig = nullptr;  ///< Set by `InitInfo`.

    static inline int chapterSelectCur = 0;
    static ChapterUnlockConfigInfo chapterUnlockConfigInfoCur;
    static inline int weaponLiftSelectCur_Id = 0;
    static inline WeaponItemData* weaponItemData_cur = nullptr;  ///< Points into the saved record.
    static WeaponAdvanceConfigInfo weaponAdvanceConfigInfo;
    static inline int gunCurId = 0;
    static inline int swordCurId = 0;
    static inline int roleCurId = 0;
    static inline std::string Did;  ///< The device id that the settings show.

    static inline GameResultData gameResultData;
    static inline bool isPlayerReady = false;  ///< From the hero's arrival in a room until he enters a portal.
    static inline int goldGetNumInGameScene = 0;

    static void InitInfo();

    // Each asset is loaded on first use.
    static Quorvan::GameSetting& GameSetting();
    static WeaponDatas& WeaponData();
    static Quorvan::GameData& GameData();
    static Quorvan::GameResourceData& GameResourceData();
    static void SetGameSetting(Asset<Quorvan::GameSetting> setting) { gameSetting = std::move(setting); }

    /// From the hero to his target; zero when he has none.
    static Vec3 GetShootingTarget2PlayerDir();

private:
    static inline Asset<Quorvan::GameSetting> gameSetting;
    static inline Asset<WeaponDatas> weaponData;
    static inline Asset<Quorvan::GameResourceData> gameResourceData;
    static inline Asset<Quorvan::GameData> gameData;
};

}  // namespace Quorvan
