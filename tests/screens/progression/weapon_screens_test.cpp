/*
 * Drives the weapon screens by pressing their buttons and checks both what they show and what the
 * game holds afterwards: list order, crafting, levels, stars, equipping, refusals and the damage
 * dealt in a fight. A test launches with a piece of save data or none, may then raise the wallet
 * in memory, and goes from tab to tab. Stats and prices are read from the config tables, while
 * ids, messages and list orders are written out. The order of presses matters, since a button is
 * reached through the tab or dialog opened before it.
 */
#include <cmath>
#include <map>

#include "data/config_manager.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/weapon_advance_config.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "foundation/state/constants.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/weapons/gun.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/progression/weapon_item.h"
#include "screens/progression/weapon_panel.h"
#include "support/progression_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;

class WeaponScreens : public ProgressionTest {
protected:
    static constexpr int kPlenty = 100000;

    static WeaponItemData& Weapon(int id) { return *PlayerWeaponMgr::GetWeaponItemData(id); }

    // Changes only the props already in the saved list; one that has no entry there is not added.
    static void SetAllCounts(int count) {
        for (PropDataConfigInfo4Save& prop : Progress().list_propDataNum) prop.num = count;
    }

    static std::vector<int> ShownWeapons() {
        std::vector<int> ids;
        WeaponPanel::instance->Object().ForEachInChildren<WeaponItem>(
            [&](WeaponItem& cell) { ids.push_back(cell.itemData->id); });
        return ids;
    }

    // The name holds the position, counted from 1, so it must be asked for anew whenever the list
    // is filtered or sorted. With 101, 201, 102, 202, 104, 103 shown, 104 gives "WeaponItem#5"; an
    // id that is not shown gives one past the last cell.
    static std::string CellOf(int id) {
        const std::vector<int> ids = ShownWeapons();
        return fmt::format("WeaponItem#{}", std::ranges::find(ids, id) - ids.begin() + 1);
    }

    static Asset<Sprite> HeldGun() { return PlayerWeaponMgr::Instance().gunCur->sprite->sprite; }

    /// Lets the hero fight where he stands for up to `seconds`. Gives the damage of each hit the enemies took.
    const std::vector<int>& HitsWhileStanding(int seconds) {
        // Ten looks to the second at 6 frames each count a second as 60 frames, so 30 seconds are
        // at most 300 looks.
        constexpr int kFramesBetweenLooks = 6;
        for (int look = 0; look < seconds * 10 && hits.size() < kHitsWanted; ++look) {
            for (const Handle<EnemyPoolItem>& enemy : EnemyManager::Instance().list_EnemyItems) {
                // The emplace both records the starting hit points and tells whether the enemy is
                // new. An enemy seen before is skipped, since a second handler would add a false
                // hit of 0 after each real one.
                if (!enemy || !hpAfterLastHit.emplace(enemy.Get(), enemy->enemyInfo_Dynamic.hpNum).second) continue;
                enemy->handler_hurt.Add([this](EnemyPoolItem& hurt) {
                    const int hp = hurt.enemyInfo_Dynamic.hpNum;
                    // The exchange stores the new hit points and returns the old. An enemy going
                    // from 100 to 70 and then to 45 gives hits of 30 and 25.
                    hits.push_back(std::exchange(hpAfterLastHit[&hurt], hp) - hp);
                });
            }
            Step(kFramesBetweenLooks);
        }
        return hits;
    }

    // Reaching this number ends the wait early. More can come back, as several hits may land
    // between two looks, and fewer if the time runs out.
    static constexpr std::size_t kHitsWanted = 6;

private:
    // Members rather than locals, because the handlers left on the enemies keep writing here after
    // HitsWhileStanding has returned.
    std::vector<int> hits;
    std::map<const EnemyPoolItem*, int> hpAfterLastHit;
};

TEST_F(WeaponScreens, PiecesMoveAWeaponUpTheListUntilItCanBeCrafted) {
    LaunchWith(R"("list_propDataNum": [{"id": 10204, "num": 1}, {"id": 10302, "num": 8}])");
    Press("Toggle_Weapon");
    // Owned weapons lead, then those with all their pieces, then the rest. Among the last, 104
    // with 1 of 12 pieces stands before 103 with 0 of 10, although its id is higher.
    EXPECT_THAT(ShownWeapons(), ElementsAre(101, 201, 102, 202, 104, 103));
    EXPECT_THAT(Texts("text_Tip"), ElementsAre("Lv.1", "Lv.1", "Malleable", "Malleable", "????", "????"));
    EXPECT_THAT(Texts("go_progress_make/Label"), ElementsAre("5/5", "8/8", "1/12", "0/10"));
    ExpectRefusal(CellOf(104), "Not enough pieces");

    Press("Toggle_SwordSelect");
    EXPECT_THAT(ShownWeapons(), ElementsAre(201, 202));
    Press(CellOf(202));
    // "Malleable" speaks of the pieces alone: 202 has its 8 of 8 and is still refused for want of
    // other material.
    ExpectRefusal("btn_weaponMake", "Not enough material");
    Press("OnBackBtnClick");

    SetCount(10302, 0);
    Press("Toggle_GunSelect");
    EXPECT_THAT(ShownWeapons(), ElementsAre(101, 102, 104, 103));
    Press("Toggle_Fight");
    Press("Toggle_Weapon");
    // The order must hold even though the 8 pieces of 10302 are gone by now.
    EXPECT_THAT(ShownWeapons(), ElementsAre(101, 201, 102, 202, 104, 103));
}

TEST_F(WeaponScreens, AGunIsCraftedLevelledStarredEquippedAndTakenIntoTheFight) {
    LaunchWith();
    SetAllCounts(kPlenty);
    Press("Toggle_Weapon");
    Press(CellOf(102));
    Press("btn_weaponMake");
    EXPECT_EQ(Weapon(102).weaponState, WeaponSelectItemState::Unlock);
    EXPECT_EQ(Count(10202), kPlenty - 5);

    Press(CellOf(102));
    // Has to be read before the press, which moves the shown values on to the next level.
    const std::vector<std::string> promised = Texts("text_atkNumNext");
    Press("btn_liftWeapon");
    EXPECT_EQ(Texts("text_atkNumNow"), promised);
    EXPECT_THAT(Texts("text_level"), ElementsAre("2 (MAX 5)"));
    ExpectReported("kx_item_lvlup",
                   R"("item_id":102,"item_name":"Thunder Horn","item_afterlevel":2,"item_type":"Gun")");

    Press("Toggle_advance");
    Press("btn_weaponAdvance");
    ExpectReported("kx_item_advanced", R"("item_afteradvancedlevel":1,"item_type":"Gun")");
    Press("btn_equWeapon_Advance");
    // The same button equips at the first press and refuses at the second.
    ExpectRefusal("btn_equWeapon_Advance", "Current weapons are equipped！");
    // With the dialog still open, the choice has not reached gunCurId; the weapon states are
    // compared after the dialog is closed.
    EXPECT_EQ(GlobalProparty::gunCurId, 101);
    Press("trs_liftDlgBackBtn");
    EXPECT_EQ(std::pair(Weapon(101).weaponState, Weapon(102).weaponState),
              std::pair(WeaponSelectItemState::Unlock, WeaponSelectItemState::Equ));

    const ConfigManager& tables = ConfigManager::Instance();
    // Adds up the gold of the three purchases made: the crafting, the step from level 1 to 2
    // without a star, and the first star. Equipping must therefore cost no gold.
    int goldPaid = 0;
    for (const Price& price : {tables.weaponAdvanceConfig->GetInfo(102, 0)->list_remoldProps,
                               tables.GetGunDataConfig(102)->GetInfo(0, 1)->list_propLift4Pay,
                               tables.weaponAdvanceConfig->GetInfo(102, 1)->list_remoldProps}) {
        for (const auto& [id, count] : price) goldPaid += id == kGoldPropId ? count : 0;
    }
    EXPECT_EQ(Count(kGoldPropId), kPlenty - goldPaid);

    Press("Toggle_Fight");
    Press("btn_StartGame");
    WaitUntil([this] { return State().At("gameState").text == "Fight"; });
    // The table is asked by stars first and level second, so this is the row for one star at level
    // 2.
    EXPECT_EQ(PlayerWeaponMgr::GetPlayerDdatas().gunAtkNum->valueCur,
              tables.GetGunDataConfig(102)->GetInfo(1, 2)->atkNum);
    EXPECT_EQ(HeldGun(), LoadAsset<Sprite>("weapons/held_102_1"));
}

TEST_F(WeaponScreens, ALevelledAndStarredGunHitsHarderThanItCouldBefore) {
    LaunchWith();
    SetAllCounts(kPlenty);
    const GunDataConfig& stats = *ConfigManager::Instance().GetGunDataConfig(101);
    const GunDataConfigInfo& before = *stats.GetInfo(0, 1);
    // A roll of at most 1.1 times the attack, then the critical factor, rounded up.
    const int strongestBefore = static_cast<int>(std::ceil(before.atkNum * 1.1f * before.critAtkNum));

    Press("Toggle_Weapon");
    Press(CellOf(101));
    // Four presses lead from level 1 to the cap of 5. The star then raises the cap, and five more
    // presses reach level 10, the row taken as `after`.
    for (int level = 1; level < 5; ++level) Press("btn_liftWeapon");
    Press("Toggle_advance");
    Press("btn_weaponAdvance");
    Press("Toggle_lift");
    for (int level = 5; level < 10; ++level) Press("btn_liftWeapon");
    Press("trs_liftDlgBackBtn");
    const GunDataConfigInfo& after = *stats.GetInfo(1, 10);
    // Compares addresses, so the manager has to hand out the table's own row and not a copy. With
    // other stats in hand the fight below would prove nothing.
    ASSERT_EQ(PlayerWeaponMgr::GetGunDataConfigInfo(), &after);

    // The weapon training's room is full of enemies.
    Press("Toggle_Train");
    Press("WeaponTraining/btn_Start");
    WaitUntil([this] { return State().At("gameState").text == "Fight"; });
    const std::vector<int>& taken = HitsWhileStanding(30);
    // Needed before the loop, which would pass on an empty list.
    ASSERT_GE(taken.size(), kHitsWanted);
    // Every hit, critical or not, is beyond the old gun's best; the weakest roll of the new one is 0.9 of its attack.
    for (const int hit : taken)
        EXPECT_THAT(hit, testing::AllOf(testing::Gt(strongestBefore), testing::Ge(after.atkNum * 9 / 10)));
}

TEST_F(WeaponScreens, TheEquippedSwordGetsItsNewStatsEvenAfterASecondTapOnTheTab) {
    LaunchWith();
    SetAllCounts(kPlenty);
    const SwordDataConfig& stats = *ConfigManager::Instance().GetSwordDataConfig(201);
    Press("Toggle_Weapon");
    // "WeaponItem#2" is the cell of 201. The dialog opens on the lift tab, so "Toggle_lift" here
    // is the second tap on a tab already open, as "Toggle_advance" is after the star.
    for (const char* widget : {"WeaponItem#2", "btn_liftWeapon", "Toggle_lift", "Toggle_advance"}) Press(widget);
    EXPECT_EQ(PlayerWeaponMgr::GetSwordConfigInfo(), stats.GetInfo(0, 2));
    for (const char* widget : {"btn_weaponAdvance", "Toggle_advance", "trs_liftDlgBackBtn"}) Press(widget);
    // The star leaves the level alone: the row goes from no star at level 2 to one star at level
    // 2.
    EXPECT_EQ(PlayerWeaponMgr::GetSwordConfigInfo(), stats.GetInfo(1, 2));
    EXPECT_EQ(Texts("text_Tip").at(1), "Lv.2");
}

TEST_F(WeaponScreens, UpgradesAreRefusedWhenShortCappedOrComplete) {
    LaunchWith(R"("weaponDatas": {"list_weaponDatas_gun": [{"id": 101, "levelNum": 25, "starsNum": {"cur": 4}}]})");
    Press("Toggle_Weapon");
    Press(CellOf(101));
    EXPECT_THAT(Texts("text_atkNumNext"), ElementsAre("MAX"));
    // Level 25 is also the cap at 4 stars, but the lack of material is reported first. The message
    // about the cap appears only once the wallet is full.
    ExpectRefusal("btn_liftWeapon", "Insufficient material~");
    Press("Toggle_advance");
    ExpectRefusal("btn_weaponAdvance", "Insufficient material~");

    SetAllCounts(kPlenty);
    Press("Toggle_lift");
    ExpectRefusal("btn_liftWeapon", "Please progress up to increase the level cap!");
    Press("Toggle_advance");
    Press("btn_weaponAdvance");
    ExpectRefusal("btn_weaponAdvance", "Weapons are already in their final form~");
    Press("Toggle_lift");
    for (int level = 25; level < 30; ++level) Press("btn_liftWeapon");
    EXPECT_EQ(Weapon(101).levelNum, 30);
    // No star is left to raise the cap, so the message differs from the one at level 25.
    ExpectRefusal("btn_liftWeapon", "The current weapon is at full level!");
}

TEST_F(WeaponScreens, StarsAreLitUpToTheCurrentCountAndOnlyUpToTheCap) {
    LaunchWith(R"("weaponDatas": {"list_weaponDatas_gun": [{"id": 101, "starsNum": {"cur": 2}}]})");
    Press("Toggle_Weapon");
    SceneObject& row = *WeaponPanel::instance->GetWeaopnItem(101)->trs_Stars;
    const auto lit = [&row] {
        std::vector<bool> stars;
        for (const SceneObject* star : row.Children()) {
            const Color color = star->Require<Image>().color;
            // A star of any third colour would otherwise pass as unlit.
            EXPECT_TRUE(color == MConstantValue::color_White || color == MConstantValue::color_Gray);
            stars.push_back(color == MConstantValue::color_White);
        }
        return stars;
    };
    EXPECT_THAT(lit(), ElementsAre(true, true, false, false, false));

    // A smaller cap leaves the stars beyond it as they were.
    WeaponPanel::GetWeaponStar(3, 3, row);
    // The third star has turned white, and the last two keep the gray they had.
    EXPECT_THAT(lit(), ElementsAre(true, true, true, false, false));
}

TEST_F(WeaponScreens, TheBubbleOffersALookOnce) {
    LaunchWith(
        R"("weaponDatas": {"list_weaponDatas_gun": [{"id": 101, "weaponState": 2}, {"id": 103, "weaponState": 3}]})");
    Press("PaoPaoRemoldBtn");
    // The offer cannot be accepted before the looks have been paged through.
    EXPECT_FALSE(CanTap("btn_ok"));
    for (const char* widget : {"OnDownBtnClick", "OnTopBtnClick", "btn_ok", "OnOkBtnClick"}) Press(widget);
    EXPECT_EQ(Weapon(103).forceIconStrasId, 4);
    EXPECT_EQ(WeaponPanel::instance->GetWeaopnItem(103)->img_icon->sprite, LoadAsset<Sprite>("weapons/icon_103_4"));
    EXPECT_EQ(HeldGun(), LoadAsset<Sprite>("weapons/held_103_4"));

    LaunchProcess();
    Step(2);
    // Shows that the menu is up, so that the missing bubble means it was not offered again.
    EXPECT_TRUE(CanTap("btn_StartGame"));
    EXPECT_FALSE(CanTap("PaoPaoRemoldBtn"));
}

}  // namespace
}  // namespace Quorvan
