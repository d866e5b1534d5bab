/*
 * Switches the hero between gun and sword as his pose allows, changes the game's state, and keeps
 * a few run-wide values up to date. The fight mode is read afresh from AppData at each call, so a
 * changed mode counts from the next pose change. All state here is static, shared by every caller.
 */
#include "foundation/state/game_manager.h"

#include "data/app_data.h"
#include "engine/ui/canvas.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/ui_manager.h"
#include "services/sdk_control.h"

namespace Quorvan {

bool GameManager::IsOnlyLongAtk() {
    return AppData::Instance().fightMode == FightMode::仅远程;
}

bool GameManager::IsBothAtkMode() {
    return AppData::Instance().fightMode == FightMode::远近战;
}

bool GameManager::IsOnlyNearAtk() {
    return AppData::Instance().fightMode == FightMode::仅近战;
}

// A sword-only mode leaves before the flag is touched. Otherwise isCanShoot is set first because
// isAllawShoot reads it, and it stays set even when a running sword attack holds back the swap of
// weapons.
void GameManager::SetCanShoot() {
    if (!IsOnlyLongAtk() && !IsBothAtkMode()) return;
    isCanShoot = true;
    if (!isAllawShoot()) return;
    PlayerWeaponMgr::IsShowWeaponSprites<PlayerSword>(false);
    PlayerWeaponMgr::IsShowWeaponSprites<Gun>(true);
    PlayerManager::Instance().ChangeAtkMode(PlayerAtkMode::Long);
}

// With isJumpShoot on and a gun in the mode, the flag and sprites stay as they are. The attack
// mode is handled separately and turns to Close in the modes with a sword.
void GameManager::SetCannotShoot() {
    if (!isJumpShoot || IsOnlyNearAtk()) {
        isCanShoot = false;
        PlayerWeaponMgr::IsShowWeaponSprites<Gun>(false);
        PlayerWeaponMgr::IsShowWeaponSprites<PlayerSword>(true);
    }
    if (IsOnlyNearAtk() || IsBothAtkMode()) PlayerManager::Instance().ChangeAtkMode(PlayerAtkMode::Close);
}

void GameManager::EnableUIInteractable(bool state) {
    UIManager::Instance().uiEventSystem->SetEnabled(state);
}

void GameManager::SetGameStateDefeated() {
    // Set before the handlers run, so that a listener asking IsGameDefeated gets true.
    m_gameState = GameState::Defeated;
    gameDefeated_handler();
}

void GameManager::SetGameStateFight() {
    m_gameState = GameState::Fight;
    gameFight_handler();
}

void GameManager::SetAppLevel(int level, bool isAdd) {
    int& enemyLevel = AppData::Instance().enemyLevel;
    enemyLevel = isAdd ? enemyLevel + level : level;
}

void GameManager::SetOnWallList_HalfEnemys(std::vector<Handle<SceneObject>>& listAll,
                                           std::vector<Handle<SceneObject>>& listHalf, Vec3 centerPos) {
    // Destroyed objects go first, because Position is called on each remaining one below. The two
    // lists must be different objects, as listHalf is cleared.
    std::erase(listAll, nullptr);
    const float facing = PlayerManager::Instance().Dir() == ItemDir::Right ? 1 : -1;
    listHalf.clear();
    // The sign of facing turns one test into both sides: with the centre at x 2 and an enemy at 5,
    // facing right gives 3 and keeps it, facing left gives -3 and drops it. An enemy exactly at
    // the centre is left out either way.
    std::copy_if(listAll.rbegin(), listAll.rend(), std::back_inserter(listHalf),
                 [&](const auto& enemy) { return (enemy->Position().x - centerPos.x) * facing > 0; });
}

void GameManager::UnlockModule(const std::string& name) {
    auto& modules = AppData::Instance().mainLayerModules.list_info;
    const auto module = std::ranges::find(modules, name, &MainLayerToggleModuleData::name);
    if (module == modules.end()) throw std::out_of_range("the main menu has no module named " + name);
    module->isUnlock = true;

    Evt_kx_unlock_system record;
    record.system_id = module->id;
    record.system_name = module->name_cn;
    SDKControl::Instance().DoStatistics("kx_unlock_system", record);
}

void GameManager::CountGoldGetNum(int num) {
    GlobalProparty::goldGetNumInGameScene += num;
}

}  // namespace Quorvan
