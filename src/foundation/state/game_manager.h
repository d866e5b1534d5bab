#pragma once

#include "foundation/game.h"
#include "foundation/state/game_state.h"

namespace engine {
class Camera;
}

namespace Quorvan {

/// The state of the game as a whole, the flags that say which weapon may fight, and who to tell when the state changes.
class GameManager {
public:
    static inline CameraState m_cameraState = CameraState::FingerMove;
    static inline GameState m_gameState = GameState::MainLayer;
    static inline bool isBossWave = false;
    static inline int delay_createEnemy = 3;

    static inline Multicast<> gameDefeated_handler;
    static inline Multicast<> gameFight_handler;
    static inline Multicast<> gameVic_handler;  ///< Run by the level's clear step, not by `SetGameStateVictory`.
    static inline Multicast<> game2MainIdle_handler;
    static inline Handle<Camera> mainCamera;

    static inline bool isShowNearDeathDlg = false;
    static inline bool isLongTimeShowNearDeathDlg = false;  ///< The vignette stays up, without its own timer.
    static inline bool isCountGoldGetNum = false;           ///< Gold picked up counts towards a training's result.
    static inline bool isNotJumpSword = true;
    static inline bool isJumpShoot = false;  ///< A developer's option: the gun keeps firing in mid-hop.
    static inline bool isCanShoot = true;    ///< The hero's pose allows shooting.
    static inline bool isSwordAtk = false;   ///< A sword attack is running.
    static inline bool isDev = false;
    static inline bool isJumpNotShootHideGunRender = true;

    static bool isAllawShoot() { return isCanShoot && !isSwordAtk; }
    static bool IsOnlyLongAtk();
    static bool IsBothAtkMode();
    static bool IsOnlyNearAtk();
    /// The hero has taken a pose he can shoot from: the gun comes out, unless a sword attack is running.
    static void SetCanShoot();
    /// The hero has left such a pose: the sword comes out, if the fight mode has one.
    static void SetCannotShoot();

    /// Switches all touch input to the interface on or off.
    static void EnableUIInteractable(bool state);

    static void SetGameStateDefeated();
    static void SetGameStateFight();
    static void SetGetInFightLevel() { m_gameState = GameState::GetInFightLevel; }
    static void SetGameStateVictory() { m_gameState = GameState::Victory; }
    static void SetGameStateTransition() { m_gameState = GameState::Transition; }
    static void SetGameStateMainLayer() { m_gameState = GameState::MainLayer; }
    static bool IsGameVictory() { return m_gameState == GameState::Victory; }
    static bool IsGameDefeated() { return m_gameState == GameState::Defeated; }
    static bool IsGameFight() { return m_gameState == GameState::Fight; }
    static bool IsGameMainLayer() { return m_gameState == GameState::MainLayer; }
    static bool IsGameTransiton() { return m_gameState == GameState::Transition; }
    static bool IsGetInFightLevel() { return m_gameState == GameState::GetInFightLevel; }

    /// Sets the current level id, or with `isAdd` moves it on by `level`.
    static void SetAppLevel(int level, bool isAdd);
    static bool IsUIItemMove() { return m_cameraState == CameraState::AutoMove; }

    /// Fills `listHalf` with those of `listAll` that lie on the side of `centerPos` the hero faces, last first, and
    /// drops the destroyed ones from `listAll`.
    static void SetOnWallList_HalfEnemys(std::vector<Handle<SceneObject>>& listAll,
                                         std::vector<Handle<SceneObject>>& listHalf, Vec3 centerPos);

    /// Unlocks the main menu's module of that toggle name and reports it, even if it was unlocked already.
    static void UnlockModule(const std::string& name);
    static void CountGoldGetNum(int num);
};

}  // namespace Quorvan
