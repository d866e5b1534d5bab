/*
 * Base fixture for enemy tests: it writes a level from a drawn map and the test's own legend,
 * launches the game on it and waits until the fight is running. The static helpers build spawner
 * entries and hits, and count enemies or find components. Enter must come first, since the hero,
 * the managers and the enemies are reached through the running game.
 */
#pragma once

#include <fmt/core.h>

#include "data/game_setting.h"
#include "engine/scene/world.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_sword.h"
#include "support/game_test.h"

namespace Quorvan {

/// The real game in a room of the test's own, with a hero who stands still, unarmed, and has health to spare.
class EnemyRoomTest : public GameTest {
protected:
    // The hero starts with exactly this much, so any lower value means that an enemy has hit.
    static constexpr int kHeroHp = 90;

    /// `legend` describes the spawners 1 and 2, the zone z and the marker t; what it leaves out is not in the room.
    void Enter(const std::vector<std::string>& legend) {
        // Tests place enemies by fixed coordinates, so moving walls or spawners in this drawing
        // can break them.
        std::string map = R"(
    ##################
    #................#
    #................#
    #...........22...#
    #................#
    #......######....#
    #................#
    #................#
    #.........11.....#
    #.........11.....#
    #................#
    #...........zz...#
    #t...P......zz.DD#
    ##################)";
        std::string entries;
        for (const std::string& entry : legend) entries += "\n    " + entry;
        for (const char symbol : {'1', '2', 'z', 't'}) {
            // The newline and indent are part of the search, so a symbol counts only where it
            // begins an entry. Symbols without an entry become floor; otherwise the map would use
            // a sign the legend does not explain.
            if (entries.find(fmt::format("\n    {}:", symbol)) == std::string::npos)
                std::ranges::replace(map, symbol, '.');
        }
        AddContent("levels/Level_1/1.yaml",
                   "room:\n  terrain: terrain/mossy\n  map: |" + map + "\n  legend:" + entries);
        Launch();
        Step(2);
        GameSetting& setting = GlobalProparty::GameSetting();
        setting.isChooseWave = true;
        setting.SceneLevelDataId = 4;
        LevelManager::Instance().GoToGameFightScene();
        WaitUntil([] { return GlobalProparty::isPlayerReady && GameManager::IsGameFight(); });
        // With both weapons off, enemies lose health only through the hits a test deals.
        Hero().gun_now->SetEnabled(false);
        Hero().sword_now->SetEnabled(false);
        // The maximum has to be raised before the refill, which fills up to it.
        Hero().SetPlayerHpMaxNum(kHeroHp, false);
        Hero().SetPlayerHpFull();
    }

    // Spawner(1, "guoKui") gives "1: {EnemyCreatorItem: {inventoryNum_Max: 1,
    // list_enemyCreatorData: [{obj_pre: templates/enemies/guoKui, beCreatedRatio: 1}]}}". Passing
    // fields replaces the default stock, so inventoryNum_Max has to be given again.
    static std::string Spawner(int number, const std::string& kind, const std::string& fields = "inventoryNum_Max: 1") {
        return fmt::format(
            "{}: {{EnemyCreatorItem: {{{}, list_enemyCreatorData: [{{obj_pre: templates/enemies/{}, "
            "beCreatedRatio: 1}}]}}}}",
            number, fields, kind);
    }

    // Returns a live enemy at once if there is one, so a second call may give the same enemy.
    EnemyPoolItem& NextEnemy() {
        WaitUntil([] { return EnemyManager::Instance().GetLiveEnemyItem(); });
        return *EnemyManager::Instance().GetLiveEnemyItem();
    }

    static PlayerManager& Hero() { return PlayerManager::Instance(); }
    static int EnemiesAlive() { return static_cast<int>(EnemyManager::Instance().list_EnemyItems.size()); }
    // Counts the stock still to be beaten, not just those in the room: with a stock of 2 and one
    // killed it is 1.
    static int EnemiesLeft() { return LevelManager::Instance().GetTotalEnemyInventoryCur(); }
    static EnemyHurt Shot(int damage, Vec2 push = {1, 0}) { return {PlayerWeaponType::UZI, damage, false, push, 1, 1}; }
    // Goes through the ordinary hit, so an enemy in the Matchless state would survive it.
    static void Kill(EnemyPoolItem& enemy) { enemy.Hurt(Shot(100000)); }

    /// The components of that class that are in use.
    template <class T>
    static std::vector<Handle<T>> Active() {
        std::vector<Handle<T>> found;
        for (const SceneObject* root : World::Current().Roots()) {
            // A root that is switched off is skipped with everything below it. Handles are
            // returned so that callers can keep them over later frames and see when a component is
            // gone.
            if (root->IsActive()) root->ForEachInChildren<T>([&](T& each) { found.emplace_back(&each); });
        }
        return found;
    }
};

}  // namespace Quorvan
