/*
 * Plays small rooms and checks how spawners fill them, how many enemies count as left, and what
 * makes a held-back spawner start. Each test enters a room built from numbered Spawner lines,
 * which a trigger can name, such as Spawner2, and then lets game time pass, kills or wounds. In
 * the trigger tests the second spawner brings guoKui and stays silent until its trigger fires, so
 * counting that kind shows whether it did.
 */
#include "enemy_room.h"
#include "engine/ui/image.h"
#include "gameplay/enemies/enemy_show_ef_item.h"
#include "gameplay/enemies/spawn_triggers.h"
#include "gameplay/levels/scene_fight_info.h"

namespace Quorvan {
namespace {

class SpawnerTest : public EnemyRoomTest {
protected:
    static constexpr double kLongEnoughToSpawn = 3.2;

    static std::string Trigger(const std::string& component) { return "t: {under: Spawners, " + component + "}"; }

    /// How many Potheads, the kind in every spawner that a trigger holds back, have come after a good wait.
    int Reinforcements() {
        Wait(kLongEnoughToSpawn);
        const auto isPothead = [](const auto& enemy) { return enemy->m_enemyType == PoolItemType_Enemy::guoKui; };
        // The whole list is counted, so a later call gives the total alive by then, not the new
        // arrivals.
        return static_cast<int>(std::ranges::count_if(EnemyManager::Instance().list_EnemyItems, isPothead));
    }
};

TEST_F(SpawnerTest, KeepsToItsLimitAndRefillsUntilItsStockIsGone) {
    Enter({Spawner(1, "bat_clear", "inventoryNum_Max: 3, maxLimitNum: 2")});
    Wait(2.4);
    EXPECT_EQ(EnemiesAlive(), 0);
    Wait(6);
    EXPECT_EQ(EnemiesAlive(), 2);
    // Two alive and one in stock make 3. The first kill brings that last one in, back to 2; after
    // the second kill nothing is left to refill with, so 1 stays, and its death wins the room.
    EXPECT_EQ(EnemiesLeft(), 3);
    Kill(NextEnemy());
    Wait(kLongEnoughToSpawn);
    EXPECT_EQ(EnemiesAlive(), 2);
    Kill(NextEnemy());
    Wait(kLongEnoughToSpawn);
    EXPECT_EQ(EnemiesAlive(), 1);
    EXPECT_FALSE(GameManager::IsGameVictory());
    Kill(NextEnemy());
    EXPECT_TRUE(GameManager::IsGameVictory());
}

TEST_F(SpawnerTest, OnlyTheLivingOfAnUncountedSpawnerAreEnemiesLeft) {
    Enter({Spawner(1, "bat_clear"), Spawner(2, "guoKui", "inventoryNum_Max: 9, maxLimitNum: 1, isCounting: false")});
    // The stock of 9 is left out, so just the bat counts; once a Pothead lives it counts too,
    // which makes 2.
    EXPECT_EQ(EnemiesLeft(), 1);
    EXPECT_EQ(Reinforcements(), 1);
    EXPECT_EQ(EnemiesLeft(), 2);
}

TEST_F(SpawnerTest, ARiftThatOutlastsItsRoomBringsNothing) {
    Enter({Spawner(1, "bat_clear")});
    WaitUntil([] { return !Active<EnemyShowEF_Item>().empty(); });
    LevelManager::Instance().GotoGameMainScene();
    Wait(2);
    EXPECT_TRUE(Active<EnemyPoolItem>().empty());
}

TEST_F(SpawnerTest, AnAreaTriggerFiresOnceWhenTheHeroEnters) {
    Enter({Spawner(1, "daPao_clear"), Spawner(2, "guoKui"),
           "z: {like: zone, under: Spawners, EenmyCreator_AreaTrigger: {list_reletiveCreator: [Spawner2]}}"});
    EXPECT_EQ(Reinforcements(), 0);
    // Behind an area trigger the held spawner adds nothing yet. Once fired, it adds its one enemy.
    EXPECT_EQ(EnemiesLeft(), 1);
    for (const float x : {4.f, -4.f, 4.f}) {
        Hero().Object().SetPosition({x, 2, 0});
        Step(5);
    }
    EXPECT_EQ(EnemiesLeft(), 2);
    EXPECT_EQ(Reinforcements(), 1);
}

TEST_F(SpawnerTest, ABossIsAnnouncedAndItsWoundsCallForHelpOnce) {
    Enter({Spawner(1, "boss_1", "inventoryNum_Max: 1, isBoss: true"), Spawner(2, "guoKui"),
           Trigger("EnemyCreator_BloodPercentTrigger: {creatorItem: Spawner1, "
                   "array_tirggerPars: [{bloodPercent: 0.5, array_creatorItems: [Spawner2]}]}")});
    EnemyPoolItem& boss = NextEnemy();
    Step();
    EXPECT_TRUE(HasDialog("BossWarningDlg"));
    // Behind a blood trigger the waiting spawner counts from the start: the boss and one Pothead.
    EXPECT_EQ(EnemiesLeft(), 2);
    const SceneFightInfo& info = SceneFightInfo::Instance();
    EXPECT_TRUE(info.go_BossHpProgress->IsActive());
    EXPECT_EQ(info.img_bossHpProgress->fillAmount, 1);
    // Stops just above the threshold: of 100 hit points, 49 would go and 51 stay. The next shot of
    // 2 leaves 49, under half, and the one after it must not call again.
    boss.Hurt(Shot(boss.enemyInfo_Static.hpNum / 2 - 1));
    EXPECT_NEAR(info.img_bossHpProgress->fillAmount, 0.5f, 0.05f);
    Wait(kLongEnoughToSpawn);
    EXPECT_EQ(Reinforcements(), 0);
    boss.Hurt(Shot(2));
    boss.Hurt(Shot(2));
    EXPECT_EQ(Reinforcements(), 1);

    Kill(boss);
    EXPECT_FALSE(info.go_BossHpProgress->IsActive());
    EXPECT_TRUE(info.go_NormalEnemySurplusNum->IsActive());
}

TEST_F(SpawnerTest, AKillTriggerCountsOneKindOfEnemyUntilItGoes) {
    constexpr const char* kUnheard = "this event list is null:Event_EnemyCreateTrigger_KillEnemyNum _eventId1";
    Enter({Spawner(1, "bat_clear", "inventoryNum_Max: 3"), Spawner(2, "guoKui"),
           Trigger("EnemyCreator_KillNumTrigger: {enemyId: 1, "
                   "array_TriggerPars: [{KillNum: 2, array_creatorItems: [Spawner2]}]}")});
    const auto bat = [] {
        for (const auto& enemy : EnemyManager::Instance().list_EnemyItems) {
            if (enemy && enemy->id == 1) return enemy.Get();
        }
        return static_cast<EnemyPoolItem*>(nullptr);
    };
    NextEnemy();
    // The result is dereferenced, so a bat must be alive at each of these kills; the waits inside
    // Reinforcements bring the next one.
    Kill(*bat());
    EXPECT_EQ(Reinforcements(), 0);
    Kill(*bat());
    EXPECT_FALSE(GameManager::IsGameVictory());
    EXPECT_EQ(Reinforcements(), 1);
    EXPECT_EQ(CountLogged(kUnheard), 0);

    // It leaves the bus as it goes, as it does with its room; the next kill of its kind is then heard by nobody.
    Active<EnemyCreator_KillNumTrigger>().front()->Object().Destroy();
    Step();
    Kill(*bat());
    EXPECT_EQ(CountLogged(kUnheard), 1);
}

TEST_F(SpawnerTest, ASurplusTriggerCountsStockAsWellAsTheLiving) {
    Enter({Spawner(1, "bat_clear", "inventoryNum_Max: 3, maxLimitNum: 1"), Spawner(2, "guoKui"),
           Trigger("EnemyCreator_SurplusNumTrigger: {array_creatorItems: [Spawner1], "
                   "array_surplusNumTriggerPars: [{surplusNum: 1, array_creatorItems: [Spawner2]}]}")});
    Kill(NextEnemy());
    // The kill leaves 2 to come, which is above 1. Counting the living alone would give 0 and fire
    // too soon.
    EXPECT_EQ(Reinforcements(), 0);
    Kill(NextEnemy());
    EXPECT_EQ(Reinforcements(), 1);
}

}  // namespace
}  // namespace Quorvan
