/*
 * Plays short runs against a tiny skill table and checks what the three-card offer shows, what a
 * pick does and how the rooms go on from it. One helper leaves a room through a door of a given
 * colour, another waits for the offer behind it and reads its cards, and a third taps a card by
 * skill id. Player stats, skill levels and the picker are shared globals, so baselines are read
 * after the run has begun and before the pick. The last test uses the game's own table to match
 * each skill with its icon and its stat.
 */
#include <gmock/gmock.h>

#include "data/app_data.h"
#include "data/config_manager.h"
#include "data/tables/level_data_config.h"
#include "engine/ui/text.h"
#include "foundation/state/game_manager.h"
#include "foundation/state/global_proparty.h"
#include "foundation/stats/qv_float.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "support/game_test.h"
#include "support/service_calls.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Both ends of each propertyRange are equal, so the amount on a card is certain although the cards
// are dealt at random. markNum is what the door ranges refer to, levelLimit is how often a skill
// can be taken in a run, and isIntNum chooses between a plain number and a percentage: 0.125 shows
// as +12.5%, 4 as +4.
constexpr const char* kSkills =
    "skillId,markNum,propertyType,quality,propertyName,detail,propertyRange,levelLimit,isIntNum\n"
    "101001,1,1,1,Power,Gun +{0},0.125/0.125,2,0\n"
    "105001,2,1,1,Edge,Sword +{0},0.05/0.05,1,0\n"
    "103001,3,1,1,Speed,Rate +{0},0.2/0.2,1,0\n"
    "104001,4,1,1,Never,Aim +{0},0.2/0.2,0,0\n"
    "108001,21,2,1,Heart,Health +{0},4/4,1,1\n"
    "112002,31,3,1,Swarm,{0} missiles,2/2,9,1\n";

class SkillPickerTest : public GameTest {
protected:
    /// Launches with the small skill table above: red doors offer its first four rows and one that is missing.
    void LaunchWithFewSkills(float doubleRate) {
        AddContent("tables/skills.csv", kSkills);
        Launch();
        for (LevelDataConfigInfo& level : ConfigManager::Instance().levelDataConfig_ZB->list_infos) {
            // Both ends of a range count, so {1, 2} and {3, 5} cover marks 1 to 5. Mark 4 has a
            // limit of 0 and mark 5 has no row, which leaves three skills that can be offered.
            level.propertyIdRange_Red = {{1, 2}, {3, 5}};
            level.propertyIdRange_Blue = {{21, 21}};
            level.propertyIdRange_Green = {{31, 31}};
            level.doubleGetBtnRate = doubleRate;
        }
    }

    void StartRun() {
        AppData::Instance().list_chapterLevelInfo.at(1).chapterState = ChapterDifficultyBranch::Easy;
        TapWhenReady("btn_next");
        // A selection of 0 has moved to 1 and stays there, while 1 has moved to 2 and is taken
        // back, so both start the same chapter.
        if (GlobalProparty::chapterSelectCur > 1) Tap("btn_last");
        Tap("btn_StartGame");
    }

    /// Leaves the room that is loading as soon as its fight begins, as a door of that colour would.
    void CrossDoor(DoorColor color) {
        // The colour has to be set before the move to the next room, because the offer there is
        // dealt by it.
        WaitUntil(GameManager::IsGameFight);
        GlobalProparty::doorColor_lastLevel = color;
        GameManager::SetGameStateTransition();
        LevelManager::Instance().GoToNextTranslationScene();
        TapWhenReady("btn_closeAdvert");
    }

    /// The texts of the cards on offer behind such a door.
    std::vector<std::string> OfferBehind(DoorColor color) {
        CrossDoor(color);
        // The offer can exist while the transition still covers it, so both conditions are needed
        // before cards are read or tapped.
        WaitUntil([&] { return HasDialog("ThreeChooseOneDlg") && !HasDialog("TransitionDlg"); });
        return Offer();
    }

    static std::vector<std::string> Offer() {
        std::vector<std::string> texts;
        // The list keeps its cards when fewer skills are available, and the spare ones are merely
        // inactive.
        for (const Handle<TCO_SkillItem>& card : Picker().list_SkillItem) {
            if (card->Object().IsActive()) texts.push_back(card->tmp_Detail->PlainText());
        }
        return texts;
    }

    // Finds the card by its skill and turns its place into the name to tap, which counts from 1:
    // the card at index 0 is TCO_SkillItem#1. The skill must be on offer, or the name points past
    // the last card.
    void Pick(int skillId) {
        const auto& cards = Picker().list_SkillItem;
        const auto place = std::find(cards.begin(), cards.end(), Picker().GetTCOItem(skillId)) - cards.begin();
        Tap("TCO_SkillItem#" + std::to_string(place + 1));
    }

    // The dialog can be fetched without an offer on screen; the last test does so straight after
    // the launch.
    static ThreeChooseOneDlg& Picker() { return *UIManager::GetDlg<ThreeChooseOneDlg>(); }
    static const PlayerDatas& Stats() { return PlayerWeaponMgr::GetPlayerDdatas(); }
};

TEST_F(SkillPickerTest, APickChangesItsStatUntilItsLimitOrTheRunsEnd) {
    // A rate of 0 leaves out the offer to double a pick, so a pick closes the dialog at once.
    LaunchWithFewSkills(0);
    StartRun();
    ServiceCalls calls;
    const float gun = Stats().gunAtkNum->valueCur;
    const float sword = Stats().swordAtkNum->valueCur;

    // The very first Rainbow door counts as red.
    EXPECT_THAT(OfferBehind(DoorColor::Rainbow), UnorderedElementsAre("Gun +12.5%", "Sword +5%", "Rate +20%"));
    Pick(101001);
    EXPECT_FALSE(HasDialog("ThreeChooseOneDlg"));
    EXPECT_TRUE(HasDialog("TCO_NoticeDlg"));
    // The bonus is a share of the base value, not of the current one.
    EXPECT_NEAR(Stats().gunAtkNum->valueCur - gun, Stats().gunAtkNum->valueBase * 0.125f, 0.01f);
    EXPECT_EQ(Stats().swordAtkNum->valueCur, sword);

    // Power has been taken once and its limit is 2, so it is still among the three.
    EXPECT_EQ(OfferBehind(DoorColor::Red).size(), 3u);
    Pick(101001);
    EXPECT_THAT(
        calls.Args("kx_skill_select").back(),
        R"({"lev":0,"max_lev":0,"play_id":1,"play_lev":2,"max_play_id":1,"max_play_lev":8,"skill_name":"Power",)"
        R"("skill_tpye":"ATK","skill_aftlevel":2,"chapter":"0001002"})");
    // The second pick used Power up. Nothing takes its place, and the offer shrinks to two cards.
    EXPECT_THAT(OfferBehind(DoorColor::Red), UnorderedElementsAre("Sword +5%", "Rate +20%"));

    LevelManager::Instance().GotoGameMainScene();
    WaitUntil([&] { return Shows("START"); });
    // Leaving the run takes back both Power bonuses.
    EXPECT_EQ(Stats().gunAtkNum->valueCur, gun);
    StartRun();
    // The pick counts end with the run too, so Power is on offer again.
    EXPECT_EQ(OfferBehind(DoorColor::Red).size(), 3u);
}

TEST_F(SkillPickerTest, TheDoorChoosesTheFamilyAndAnEmptyOneIsPassedBy) {
    LaunchWithFewSkills(0);
    StartRun();
    // The launcher starts with one missile, and the card shows the total.
    EXPECT_THAT(OfferBehind(DoorColor::Green), ElementsAre("3 missiles"));
    Pick(112002);
    // 3 + 2 = 5. Rainbow leads to the missiles here, not to the red skills as it does at the first
    // door of a run.
    EXPECT_THAT(OfferBehind(DoorColor::Rainbow), ElementsAre("5 missiles"));
    Pick(112002);

    const float health = Stats().hp->valueCur;
    EXPECT_THAT(OfferBehind(DoorColor::Blue), ElementsAre("Health +4"));
    Pick(108001);
    EXPECT_EQ(Stats().hp->valueCur, health + 4);

    // Health was the only blue skill and is now at its limit of 1. OfferBehind would wait for a
    // dialog that does not come, so the door is crossed without it.
    CrossDoor(DoorColor::Blue);
    WaitUntil(GameManager::IsGameFight);
    // Four doors from room 1 lead to room 5.
    EXPECT_EQ(LevelManager::Instance().levelDataConfigInfo_cur.markLevel, Vec2Int(1, 5));
    EXPECT_FALSE(HasDialog("ThreeChooseOneDlg"));
}

TEST_F(SkillPickerTest, AnAdvertDealsNewCardsOrDoublesAPick) {
    // A rate of 1 makes the offer to double a pick certain.
    LaunchWithFewSkills(1);
    StartRun();
    ServiceCalls calls;
    OfferBehind(DoorColor::Red);
    // Puts Speed at its limit without a pick. Its absence after the refresh then proves that new
    // cards were dealt, not the old ones shown again.
    Picker().MarkTCOLevel(103001, 1);
    Tap("btn_refresh");
    TapWhenReady("btn_closeAdvert");
    EXPECT_THAT(Offer(), UnorderedElementsAre("Gun +12.5%", "Sword +5%"));

    // The next advert is still loading, so at first the offer can only stay up.
    const float gun = Stats().gunAtkNum->valueCur;
    Pick(101001);
    Tap("OnDoubleGetBtnClick");
    // The pick itself already counts as one level, whether or not the doubling succeeds.
    EXPECT_EQ(Picker().GetTcoItemLevel(101001), 1);
    // Gives the next advert time to load.
    Wait(1);
    Tap("OnDoubleGetBtnClick");
    TapWhenReady("btn_closeAdvert");
    EXPECT_EQ(Picker().GetTcoItemLevel(101001), 2);
    // Two levels of 0.125 make 0.25 of the base value.
    EXPECT_NEAR(Stats().gunAtkNum->valueCur - gun, Stats().gunAtkNum->valueBase * 0.25f, 0.01f);
    // The double button was tapped twice, but the tap made while its advert was loading adds no
    // entry here.
    EXPECT_THAT(calls.Args("ShowRewardedAd"),
                ElementsAre(EndsWith(R"("placement":""})"), EndsWith(R"("placement":"MY_REWARDED_PLACEMENT"})")));
    EXPECT_EQ(calls.Args("OnDoubleGetBtnClick").size(), 2u);
    const auto button = [](const std::string& position) {
        return HasSubstr(
            R"("play_id":1,"play_lev":1,"max_play_id":1,"max_play_lev":8,"ad_type":"激励视频","ad_position":")" +
            position + R"(","ad_position_type":"道具")");
    };
    EXPECT_THAT(calls.Args("kx_ad_button_show"),
                ElementsAre(button("道具_换一批三选一"), button("道具_双倍领取三选一")));

    OfferBehind(DoorColor::Red);
    Pick(105001);
    // Declining the advert keeps the single level and lets the next fight begin.
    Tap("OnPassBtnClick");
    EXPECT_EQ(Picker().GetTcoItemLevel(105001), 1);
    WaitUntil(GameManager::IsGameFight);
}

TEST_F(SkillPickerTest, EverySkillOfTheGameHasAnIconAndAnEffectOnTheRightStat) {
    Launch();
    Step(2);
    // The thousands of an id name the family, and within the critical families the last three
    // digits tell rate from damage: 102002 gives 2 and means the rate, 102003 gives 3 and means
    // the damage. A family without a stat here yields null, and for it only the binding is
    // checked.
    const auto statOf = [](int skillId) -> QVFloat* {
        const bool criticalDamage = skillId % 1000 > 2;
        switch (skillId / 1000) {
            case 101: return Stats().gunAtkNum.get();
            case 102: return (criticalDamage ? Stats().gunCritNum : Stats().gunCritRate).get();
            case 103: return Stats().gunAtkInterval.get();
            case 104: return Stats().gunHitRate.get();
            case 105: return Stats().swordAtkNum.get();
            case 106: return Stats().swordAtkInterval.get();
            case 107: return (criticalDamage ? Stats().swordCritNum : Stats().swordAtkCritRate).get();
            case 108: return Stats().hp.get();
            case 109: return Stats().restoreHpNum_StartMission.get();
            default: return nullptr;
        }
    };
    for (const TCO_ConfigInfo& row : ConfigManager::Instance().tcoConfig->list_infos) {
        SCOPED_TRACE(row.skillId);
        const auto look = std::ranges::find(Picker().list_SkillSetInfo, row.skillId, &TCO_SkillSetInfo::skillId);
        // A fatal check, because the entry is dereferenced next.
        ASSERT_NE(look, Picker().list_SkillSetInfo.end());
        EXPECT_EQ(static_cast<int>(look->skillType), row.propertyType);

        WeaponModifier pars;
        const SkillEffect effect = BindSkillEffect(row.skillId, 1, pars, Picker().tco_GoSkillMgr);
        ASSERT_FALSE(effect.Empty());
        if (QVFloat* stat = statOf(row.skillId)) {
            // Effects pile up on the shared stats from row to row, so the value is read afresh for
            // each. A change in either direction passes.
            const float before = stat->valueCur;
            effect(pars);
            EXPECT_NE(stat->valueCur, before);
        }
    }
}

}  // namespace
}  // namespace Quorvan
