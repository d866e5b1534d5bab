#pragma once

#include "data/app_data.h"
#include "engine/assets/decode.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_template.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/hero/player_manager.h"
#include "support/game_test.h"

namespace Quorvan {

/// The real game, with the hero standing in the middle of an empty hall.
class HeroTest : public GameTest {
protected:
    static constexpr float kFloor = 1;
    static constexpr float kCeiling = 21;
    static constexpr float kWall = 10;

    void Enter(FightMode mode = FightMode::仅远程) {
        AddContent("levels/Level_99/1.yaml", ReadFile(options.extraContent.back() / "empty_hall.yaml"));
        Launch("Arena");
        WaitUntil(GameManager::IsGameFight);
        AppData::Instance().fightMode = mode;
        Wait(1);
    }

    static PlayerManager& Hero() { return PlayerManager::Instance(); }
    static Vec2 Position() { return Hero().Object().Position2D(); }
    static Vec2 Velocity() { return Hero().mRig->Velocity(); }

    /// Presses and releases "a" or "d", over two frames.
    void Press(const std::string& key) {
        Do("key " + key + " down");
        Step();
        Do("key " + key + " up");
        Step();
    }

    /// Leaves him clinging to the left wall, high up.
    void ClingToLeftWall() {
        Hero().Object().SetPosition({2 - kWall, 14, 0});
        Press("a");
        WaitUntil([] { return Hero().isOnWall; });
    }

    /// A harmless enemy, `offset` from the hero.
    static EnemyPoolItem& Dummy(Vec2 offset) {
        const Spawn spawn{.position = ToVec3(Position() + offset)};
        auto& dummy =
            LoadAsset<ObjectTemplate>("templates/fixtures/dummy")->Instantiate(spawn).Require<EnemyPoolItem>();
        dummy.InitInfo();
        EnemyManager::Instance().AddEnemyItem2MonitorList(dummy);
        return dummy;
    }
};

}  // namespace Quorvan
