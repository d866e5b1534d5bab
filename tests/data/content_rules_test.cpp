// The rules about the shipped tables and data that the code relies on, and that the economy needs in order to close.

#include <gmock/gmock.h>

#include <set>

#include "data/config_manager.h"
#include "data/game_data.h"
#include "data/game_resource_data.h"
#include "data/game_setting.h"
#include "data/prop_type.h"
#include "data/tables/chapter_unlock_config.h"
#include "data/tables/enemy_config.h"
#include "data/tables/enemy_data_config.h"
#include "data/tables/enemy_model_data_config.h"
#include "data/tables/game_result_config.h"
#include "data/tables/global_light_config.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/language_config.h"
#include "data/tables/level_data_config.h"
#include "data/tables/player_gun_config.h"
#include "data/tables/prop_data_config.h"
#include "data/tables/role_data_config.h"
#include "data/tables/sign_in_config.h"
#include "data/tables/store_box_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/talent_config.h"
#include "data/tables/talent_pay_config.h"
#include "data/tables/tco_config.h"
#include "data/tables/train_grade_config.h"
#include "data/tables/weapon_advance_config.h"
#include "data/weapon_datas.h"
#include "engine/assets/decode.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Price = std::vector<PropDataConfigInfo4Save>;
using Wallet = std::map<int, int>;

// Counts of the same prop add up, both within one list and over several calls, so one wallet can
// hold the sum of several prices.
void Add(Wallet& wallet, const Price& props) {
    for (const auto& [id, count] : props) wallet[id] += count;
}

// Takes the wallet by value because looking up a prop it lacks inserts a zero. A missing prop
// therefore fails like an empty one, and the caller's wallet is unchanged.
void ExpectCovers(Wallet held, const Wallet& needed) {
    for (const auto& [id, count] : needed) EXPECT_GE(held[id], count) << "prop " << id;
}

/// One kind of reward in a row of the result or chest table.
struct Drop {
    // With a branch this makes up the prop id, so one drop can stand for several props of the same
    // type.
    PropType type;
    // A value of 1 or more means that the reward is certain; zero or less means that it is not
    // given.
    float chance;
    // The fewest in x and the largest number in y.
    Vec2Int count;
    // The alternatives that the reward is drawn from. Only with a single branch is it certain
    // which prop comes out.
    std::vector<int> branches;

    int IdOf(int branch) const { return PropDataConfig::GetPropId(static_cast<int>(type), branch); }
};

// Brings the columns of a result row into one form, so that the rules below need not know their
// names. Gold and the levelling material have no rate column and count as certain. Gold and
// diamonds have no branch column either, so their branches 1 and 2 are written out here.
std::vector<Drop> DropsOf(const GameResultConfigInfo& row) {
    return {{PropType::Economics, 1, row.propNum_gold, {1}},
            {PropType::Economics, row.propGetRate_dia, row.propNum_dia, {2}},
            {PropType::IntensityMat, 1, row.propNum_lift, row.propBranch_lift},
            {PropType::NormalMakeMat, row.propGetRate_advance, row.propNum_advance, row.porpBranch_advance},
            {PropType::SpecialMakeMat_Gun, row.propGetRate_plane_gun, row.propNum_plane_gun, row.propBranch_plane_gun},
            {PropType::SpecialMakeMat_Sword, row.propGetRate_plane_sword, row.propNum_plane_sword,
             row.propBranch_plane_sword},
            {PropType::RolePiece, row.propGetRate_role, row.propNum_role, row.propBranch_role}};
}

// The same for a chest. Only the diamonds have a rate here, and there is no star material or role
// piece, so a rule that needs those has to look at the result table.
std::vector<Drop> DropsOf(const StoreBoxConfigInfo& row) {
    return {{PropType::Economics, 1, row.propNum_gold, {1}},
            {PropType::Economics, row.propGetRate_dia, row.propNum_dia, {2}},
            {PropType::IntensityMat, 1, row.propNum_lift, row.propBranch_lift},
            {PropType::SpecialMakeMat_Gun, 1, row.propNum_plane_gun, row.propBranch_plane_gun},
            {PropType::SpecialMakeMat_Sword, 1, row.propNum_plane_sword, row.propBranch_plane_sword}};
}

// Collects each prop that at least one of the rows can give, however small the chance. The
// overload of DropsOf is picked by the row type, so a further table needs only an overload of its
// own.
template <class Row>
std::set<int> PropsGivenBy(const std::vector<Row>& rows) {
    std::set<int> props;
    for (const Row& row : rows) {
        for (const Drop& drop : DropsOf(row)) {
            // A reward whose largest count is zero gives nothing even when its chance is positive,
            // so both are tested.
            if (drop.chance <= 0 || drop.count.y <= 0) continue;
            for (const int branch : drop.branches) props.insert(drop.IdOf(branch));
        }
    }
    return props;
}

// Loads the tables and the data of a new save without starting the game, and offers the lookups
// that several rules share. The members are initialised in the order they are written: levels and
// advances refer into tables, so they have to stay below it.
class TableContentRules : public EngineTest {
protected:
    const ConfigManager& tables = Make("template: templates/services/config").Require<ConfigManager>();
    const LevelDataConfig& levels = *tables.levelDataConfig_ZB;
    const WeaponAdvanceConfig& advances = *tables.weaponAdvanceConfig;
    const GameData& start = *LoadAsset<GameData>("data/GameData");
    const WeaponDatas& weaponData = *LoadAsset<WeaponDatas>("data/WeaponData");

    // Guns first, then swords, in one list of copies; the rules tell them apart again by id.
    std::vector<WeaponItemData> Weapons() const {
        std::vector<WeaponItemData> all = weaponData.weaponDatas.list_weaponDatas_gun;
        std::ranges::copy(weaponData.weaponDatas.list_weaponDatas_sword, std::back_inserter(all));
        return all;
    }

    // Ids below kFirstSwordId belong to guns and the others to swords. The result is null when
    // there is no row for these stars and this level, so a caller has to test it or know that the
    // row exists.
    const BaseWeponPropertyConfigInfo* Stats(int id, int stars, int level) const {
        if (id < kFirstSwordId) return tables.GetGunDataConfig(id)->GetInfo(stars, level);
        return tables.GetSwordDataConfig(id)->GetInfo(stars, level);
    }

    // Gathers what stars, talents and weapon levels cost, one entry for each row. Rows are kept
    // apart instead of being summed because one rule looks for repeats within a single price.
    std::vector<Price> AllPrices() const {
        std::vector<Price> prices;
        for (const auto& row : advances.list_infos) prices.push_back(row.list_remoldProps);
        for (const auto& row : tables.talentPayConfig->list_infos) prices.push_back(row.prop);
        for (const auto& gun : tables.list_GunDataConfigs) {
            for (const auto& row : gun.config->list_infos) prices.push_back(row.list_propLift4Pay);
        }
        for (const auto& sword : tables.list_SwrodDataConfigs) {
            for (const auto& row : sword.config->list_infos) prices.push_back(row.list_propLift4Pay);
        }
        return prices;
    }

    // Both ends of a range count, so (5, 7) yields the skills marked 5, 6 and 7. Ranges that
    // overlap yield a skill more than once, which matters where the result is counted.
    std::vector<TCO_ConfigInfo> SkillsIn(const std::vector<Vec2Int>& ranges) const {
        std::vector<TCO_ConfigInfo> skills;
        for (const Vec2Int& range : ranges) {
            for (int mark = range.x; mark <= range.y; ++mark)
                skills.push_back(tables.tcoConfig->GetInfoFromMarkNum(mark));
        }
        return skills;
    }

    // Exactly one entry is required: a duplicate fails as well as a missing one.
    bool HasTimedEvent(const std::string& id) const {
        return std::ranges::count(start.dateTimeEvt.list_datas, id, &DateTimeEvtData::id) == 1;
    }
};

// Loads the assets that are not members of the configuration hub, so that a broken one shows here.
// The lookups that follow reach for one known row in each, and each boss warning has to name a
// model that exists.
TEST_F(TableContentRules, WhatTheHubDoesNotHoldLoadsToo) {
    EXPECT_FALSE(LoadAsset<GameSetting>("data/GameSetting")->isDev);
    EXPECT_TRUE(LoadAsset<LanguageConfig>("tables/language")->GetString("start", "English"));
    EXPECT_TRUE(LoadAsset<SignInConfig>("tables/sign_in")->GetInfo(1));
    EXPECT_FALSE(LoadAsset<PlayerGunConfig>("tables/player_guns")->list_infos.empty());
    EXPECT_FALSE(LoadAsset<EnemyConfig>("tables/enemy_levels")->list_infos.empty());
    EXPECT_TRUE(tables.GetRoleDataConfig(301)->GetInfo(1, 1));

    const auto& bosses = LoadAsset<GameResourceData>("data/GameResourceData")->enemyResourceData.list_bossWarningData;
    EXPECT_EQ(bosses.size(), 5u);
    for (const BossWarningData& boss : bosses) EXPECT_TRUE(tables.enemyModelDataConfig->GetInfo(boss.id)) << boss.id;
}

// Walks the chapters and the flat list of levels side by side, so a missing, extra or misplaced
// row shifts the rest and fails. GetInfo by id and lookups by chapter can then agree on the same
// row.
TEST_F(TableContentRules, LevelsRunWithoutGapsChapterByChapter) {
    int id = 0;
    std::vector<int> campaign;
    for (const LevelChapterData& chapter : levels.list_chapterLevelInfo) {
        for (int level = 1; level <= chapter.levelNum; ++level) {
            // The index is raised after use, so it is the row's id by the next line. Chapter 0 has
            // three levels and takes places 0 to 2 with ids 1 to 3; chapter 1 begins at place 3
            // with id 4.
            const LevelDataConfigInfo& row = levels.list_infos.at(id++);
            EXPECT_EQ(row.id, id);
            EXPECT_EQ(row.markLevel, Vec2Int(chapter.chapter, level)) << id;
        }
        // Training chapters take part in the row check above but not in the list of campaign
        // lengths. A campaign chapter's number has to equal its place in that list, so they count
        // up from 0.
        if (chapter.chapter >= kFirstTrainingChapter) continue;
        EXPECT_EQ(chapter.chapter, std::ssize(campaign));
        campaign.push_back(chapter.levelNum);
    }
    // The six campaign chapters come to 3 + 8 + 10 + 12 + 14 + 16 = 63 levels, which leaves at
    // most 37 for the training chapters.
    EXPECT_LE(id, 100);
    EXPECT_THAT(campaign, ElementsAre(3, 8, 10, 12, 14, 16));
}

// Follows each reference in a level row to the table it points into: enemy strength, a light for
// each room in its range, and the skills behind the three door colours.
TEST_F(TableContentRules, EveryLevelHasItsEnemiesLightsAndSkills) {
    for (const LevelDataConfigInfo& row : levels.list_infos) {
        SCOPED_TRACE(row.id);
        EXPECT_GT(tables.enemyDataConfig->GetInfo(row.enemyGradeNum).hpNum, 0);
        for (int room = row.levelRange.x; room <= row.levelRange.y; ++room) {
            EXPECT_GT(tables.globalLightConfig->GetInfo(row.fileHeadId, room).instenity_global, 0) << room;
        }
        // A rainbow door repeats the family of the door before it.
        EXPECT_FALSE(row.markLevel.y == 1 && row.doorRate_Rainbow > 0);

        const std::tuple<const std::vector<Vec2Int>&, TCO_SkillType, Vec2Int> doors[] = {
            {row.propertyIdRange_Red, TCO_SkillType::ATK, {101, 107}},
            {row.propertyIdRange_Blue, TCO_SkillType::DEF, {108, 110}},
            {row.propertyIdRange_Green, TCO_SkillType::AUX, {111, 115}}};
        // For each colour at least three skills have to be found in the ranges. The family and the
        // group must both fit: dividing the id by 1000 drops its last three digits, so 112002 is
        // of group 112, which lies within 111 to 115 and belongs behind a green door.
        for (const auto& [ranges, family, groups] : doors) {
            EXPECT_GE(SkillsIn(ranges).size(), 3u);
            for (const TCO_ConfigInfo& skill : SkillsIn(ranges)) {
                const int group = skill.skillId / 1000;
                EXPECT_EQ(skill.propertyType, static_cast<int>(family));
                EXPECT_TRUE(group >= groups.x && group <= groups.y && skill.levelLimit > 0) << skill.skillId;
            }
        }
    }
}

// Compares three sources of skills: what the doors of all levels can offer, the cards that the
// choice screen has, and the rows of the skill table. The first two must match in both directions,
// as a skill without a card could not be shown and a card without a skill would never come up.
TEST_F(TableContentRules, EverySkillHasACardAndCanBeOffered) {
    std::set<int> offered;
    for (const LevelDataConfigInfo& row : levels.list_infos) {
        for (const auto* ranges : {&row.propertyIdRange_Red, &row.propertyIdRange_Blue, &row.propertyIdRange_Green}) {
            for (const TCO_ConfigInfo& skill : SkillsIn(*ranges)) offered.insert(skill.skillId);
        }
    }
    std::set<int> cards;
    const Node& picker = Content::Get().Yaml("screens/three_choose_one_dlg.yaml").At("ThreeChooseOneDlg");
    for (const Node& card : picker.At("list_SkillSetInfo").items) cards.insert(card.At("skillId").AsInt());

    EXPECT_EQ(offered, cards);
    // The set holds each id once, so equal sizes rule out a table row that no door offers and two
    // rows that share an id.
    EXPECT_EQ(offered.size(), tables.tcoConfig->list_infos.size());
    for (const TCO_ConfigInfo& skill : tables.tcoConfig->list_infos)
        EXPECT_THAT(skill.detail, testing::HasSubstr("{0}"));
}

// A locked chapter has to ask for the one just before it, so chapter 3 needs (2, 1). The rewards
// that the chapter's screen advertises are then compared with what its runs can give.
TEST_F(TableContentRules, EveryChapterOpensInTurnAndPaysForEachLevel) {
    for (const LevelChapterData& chapter : levels.list_chapterLevelInfo) {
        SCOPED_TRACE(chapter.chapter);
        const ChapterUnlockConfigInfo unlock = tables.chapterUnlockConfig->GetInfo(chapter.chapter, 1);
        EXPECT_NE(unlock.chapterName, "");
        if (chapter.chapterState == ChapterDifficultyBranch::Lock) {
            EXPECT_EQ(unlock.condition, Vec2Int(chapter.chapter - 1, 1));
        }

        std::vector<GameResultConfigInfo> results;
        // Starts at 0 and includes the full count, because a run may end before its first level is
        // cleared or after the last. A chapter of 3 levels therefore needs four results.
        for (int cleared = 0; cleared <= chapter.levelNum; ++cleared) {
            results.push_back(tables.gameResultConfig->GetInfo(chapter.chapter, cleared, 1));
            EXPECT_EQ(results.back().difficultyLevel, 1) << cleared;
        }
        // Gold also drops in the rooms.
        for (const auto& shown : unlock.list_propsShow) {
            EXPECT_TRUE(shown.id == kGoldPropId || PropsGivenBy(results).contains(shown.id)) << shown.id;
        }
    }
}

// Three parts of the menu keep a list in the new save and their numbers in a table. Each entry of
// the list has to find its rows and, where it refills with time, its timed event.
TEST_F(TableContentRules, TrainingsTalentsAndChestsHaveAllTheirRows) {
    EXPECT_EQ(start.oriTrainData.list_DataInfo.size(), 3u);
    EXPECT_TRUE(HasTimedEvent("RefreshTrainPanel"));
    for (const TrainDataInfo& training : start.oriTrainData.list_DataInfo) {
        for (int grade = 1; grade <= TrainDataInfo::kTopGrade; ++grade) {
            const int chapter = tables.specialTrainiConfig->GetInfo(training.id, grade).chapterNum;
            EXPECT_GE(chapter, kFirstTrainingChapter);
            // A training is a chapter with a single level, numbered from kFirstTrainingChapter
            // upwards.
            EXPECT_EQ(levels.GetChapterLevelNum(chapter), 1) << chapter;
        }
    }

    ConfigManager::InitInfo();
    int place = 0;
    for (const TalentDataInfo& talent : start.talentData.list_talentDataInfos) {
        // A talent's id is also its place in the list, so inserting one in the middle means
        // renumbering those after it. Level 0 must add nothing and level 1 something.
        EXPECT_EQ(talent.id, place++);
        EXPECT_EQ(tables.talentConfig->GetInfo(talent.str_id, 0).liftNum, 0);
        EXPECT_GT(tables.talentConfig->GetInfo(talent.str_id, 1).liftNum, 0) << talent.str_id;
    }
    EXPECT_EQ(place, 7);
    int rolls = 0;
    // The prices are numbered by the rolls already made, from 0 and without a gap, so the first
    // roll pays row 0.
    for (const TalentPayConfigInfo& row : tables.talentPayConfig->list_infos) EXPECT_EQ(row.touchNum, rolls++);

    EXPECT_EQ(start.storeData.storeBoxData.size(), 3u);
    for (const StoreBoxData& chest : start.storeData.storeBoxData) {
        EXPECT_GT(tables.storeBoxConfig->GetInfo(chest.id).freeNum, 0);
        // The event's name is put together from the chest's id, so chest 1 needs RefreshStoreBox1.
        // A new chest needs an event to match.
        EXPECT_TRUE(HasTimedEvent(fmt::format("RefreshStoreBox{}", chest.id)));
    }
}

// Goes through each weapon at 0 to 5 stars and each level allowed there, which is every state that
// a player can bring it to. The icons, the prefab, the price row and the stats come from different
// places and have to agree on the id.
TEST_F(TableContentRules, EveryStarAndLevelAWeaponCanReachHasItsRowsAndLooks) {
    for (const WeaponItemData& weapon : Weapons()) {
        const bool isGun = weapon.id < kFirstSwordId;
        const auto& looks = isGun ? weaponData.list_gunIconsConfig : weaponData.list_swordIconsConfig;
        const auto look = std::ranges::find(looks, weapon.id, &WeaponItemIconConfigInfo::id);
        // This has to stop the test, since the entry is read in the loop over the stars.
        ASSERT_NE(look, looks.end()) << weapon.id;
        EXPECT_EQ(isGun ? std::ranges::count(weaponData.list_gunPre, weapon.id, &GunPreData::id)
                        : std::ranges::count(weaponData.list_swordPre, weapon.id, &SwordPreData::id),
                  1);

        for (int stars = 0; stars <= 5; ++stars) {
            SCOPED_TRACE(fmt::format("weapon {} at {} stars", weapon.id, stars));
            const WeaponAdvanceConfigInfo* advance = advances.GetInfo(weapon.id, stars);
            ASSERT_TRUE(advance);
            EXPECT_EQ(advance->starNumMax, 5);
            EXPECT_EQ(advance->weaponName, weapon.weaponName);
            // Pictures are looked up by place, so the entry at place 3 must be the one for 3
            // stars; a list that is too short throws.
            const auto& pictures = look->list_Info.at(stars);
            EXPECT_TRUE(pictures.starsNum == stars && pictures.icon && pictures.preSprite);
            for (int level = 1; level <= advance->levelNumLimit; ++level)
                EXPECT_TRUE(Stats(weapon.id, stars, level)) << level;
        }
    }
    for (const SwordPreData& sword : weaponData.list_swordPre) {
        // Each sword needs at least as many attack animations as there are clip names; more are
        // allowed.
        EXPECT_GE(sword.swordAtkAnis.size(), weaponData.list_swordAtkAniClipName.size());
    }
}

TEST_F(TableContentRules, EveryPropIsPaidByRunsAndTakenByAPrice) {
    // Energy and tickets come back with time, and are taken by starts.
    std::set<int> all, taken{kEnergyPropId, kTicketPropId}, given = taken;
    // The id has to be the one computed from type and branch, because rewards are described by
    // those two and not by an id.
    for (const PropDataConfigInfo& prop : tables.propDataConfig->list_infos) {
        EXPECT_EQ(prop.id, PropDataConfig::GetPropId(prop.propType, prop.propTypeBranch));
        EXPECT_TRUE(Content::Get().Has(fmt::format("art/props/{}.svg", prop.id))) << prop.id;
        all.insert(prop.id);
    }
    // A prop named twice in one price is refused, even though adding up the counts would give the
    // right sum.
    for (const Price& price : AllPrices()) {
        std::set<int> named;
        for (const auto& entry : price) EXPECT_TRUE(named.insert(entry.id).second) << "a price repeats " << entry.id;
        taken.merge(named);
    }
    // Only results count as income. Chests are held to the weaker rule below, that they give known
    // props, so a prop found in chests alone fails.
    given.merge(PropsGivenBy(tables.gameResultConfig->list_infos));

    // Equality works both ways: a prop that nothing gives or nothing takes is missing on one side,
    // and an id that is not in the prop table is left over on the other.
    EXPECT_EQ(given, all);
    EXPECT_EQ(taken, all);
    EXPECT_THAT(PropsGivenBy(tables.storeBoxConfig->list_infos), testing::IsSubsetOf(all));
}

// The tutorial expects particular steps, skills and buttons, so values that look free to tune in
// the tables are fixed for it here.
TEST_F(TableContentRules, TheTutorialsChainAndSecondLevelAreAsItExpects) {
    const auto& steps = start.newGuideItems.list_datas;
    std::vector<int> chain, done;
    // Follows nextId from the first step until it names no step, where find returns the end. The
    // bound on the size stops a chain that runs in a circle: with N steps it ends at N + 1
    // entries, and the comparison below then fails.
    for (auto step = steps.begin(); step != steps.end() && chain.size() <= steps.size();
         step = std::ranges::find(steps, step->nextId, &NewGuideItemData::id)) {
        chain.push_back(step->id);
    }
    for (const NewGuideItemData& step : steps) {
        if (step.isTrigger) done.push_back(step.id);
    }
    EXPECT_THAT(chain, ElementsAre(0, 10, 20, 30, 34, 35, 36, 37, 45, 50, 80, 90, 100, 110, 120));
    // These two are marked as triggered in a new save and are not in the chain, so the tutorial
    // passes them by.
    EXPECT_THAT(done, ElementsAre(60, 70));

    // With the other three weights adding up to 0, the second level leads to a green door. It has
    // exactly three skills to offer, so 112002 is sure to be among the choices if three different
    // ones are shown.
    const LevelDataConfigInfo second = levels.GetInfo(2);
    EXPECT_EQ(second.doorRate_Rainbow + second.doorRate_Red + second.doorRate_Blue, 0);
    EXPECT_GT(second.doorRate_Green, 0);
    EXPECT_EQ(SkillsIn(second.propertyIdRange_Green).size(), 3u);
    EXPECT_THAT(SkillsIn(second.propertyIdRange_Green), Contains(testing::Field(&TCO_ConfigInfo::skillId, 112002)));
    // The first chapter has to show this button after any result, also when no level was cleared.
    for (int cleared = 0; cleared <= levels.GetChapterLevelNum(0); ++cleared) {
        EXPECT_EQ(tables.gameResultConfig->GetInfo(0, cleared, 1).btnShowRate_2Rate, 1);
    }

    const auto& tabs = start.mainLayerModules.list_info;
    const auto training = std::ranges::find(tabs, "Toggle_Train", &MainLayerToggleModuleData::name);
    ASSERT_NE(training, tabs.end());
    EXPECT_EQ(training->unlockChapter, 3);
}

// Checks the two places where the tutorial asks the player to spend. Both use the least that the
// player can hold at that point, not an average, since falling short once would leave the tutorial
// stuck.
TEST_F(TableContentRules, TheTutorialsPurchasesCanAlwaysBePaid) {
    Wallet newSave, craftAndLevel;
    Add(newSave, tables.propDataConfig->list_oriNum);
    // Crafting weapon 102 and raising it from level 1 are added into one wallet, because the
    // second is paid from what the first leaves. Testing each price by itself would miss a
    // shortage of a prop that both take.
    Add(craftAndLevel, advances.GetInfo(102, 0)->list_remoldProps);
    Add(craftAndLevel, Stats(102, 0, 1)->list_propLift4Pay);
    ExpectCovers(newSave, craftAndLevel);

    Wallet worstClear, firstStar;
    for (const Drop& drop : DropsOf(tables.gameResultConfig->GetInfo(1, levels.GetChapterLevelNum(1), 1))) {
        // Counts only what every clear of chapter 1 is sure to pay. A reward of 20 to 40 adds 20
        // if it is certain and has one branch; at a chance of 0.5, or with two branches to draw
        // from, it adds nothing.
        if (drop.chance >= 1 && drop.branches.size() == 1) worstClear[drop.IdOf(drop.branches[0])] += drop.count.x;
    }
    Add(firstStar, advances.GetInfo(101, 1)->list_remoldProps);
    ExpectCovers(worstClear, firstStar);
}

}  // namespace
}  // namespace Quorvan
