/*
 * Checks how configuration tables are read from CSV text. Most tests build a table in memory with
 * Imported, which parses the text and passes the rows to ReSetData under an empty header, and then
 * look rows up through the table's own getters. The cell parsers are called directly. The
 * TableFiles tests go through content files instead, because the file name in an error and the
 * class chosen for a table only show there.
 */
#include <gmock/gmock.h>

#include <typeindex>

#include "data/tables/chapter_unlock_config.h"
#include "data/tables/csv.h"
#include "data/tables/enemy_config.h"
#include "data/tables/global_light_config.h"
#include "data/tables/gun_data_config.h"
#include "data/tables/language_config.h"
#include "data/tables/level_data_config.h"
#include "data/tables/player_gun_config.h"
#include "data/tables/prop_data_config.h"
#include "data/tables/role_data_config.h"
#include "data/tables/sword_data_config.h"
#include "data/tables/talent_config.h"
#include "data/tables/tco_config.h"
#include "data/tables/weapon_advance_config.h"
#include "data/tables/xlsl_uitl.h"
#include "engine/assets/decode.h"
#include "engine/assets/json.h"
#include "support/engine_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// `csv` has no header row.
template <class Config>
Config Imported(std::string_view csv) {
    Config table;
    // The empty list is the header. Row numbers in import errors still count a header as row 1, so
    // the first row of `csv` is row 2.
    table.ReSetData({}, ParseCsv(csv));
    return table;
}

std::string LevelRow(int id, int chapter) {
    return fmt::format("{},{}-1,0,1-1,1,0,1,1-3,1,1-3,1,1-3,0,0\n", id, chapter);
}

TEST(TableCells, PairsSplitAtTheFirstSeparatorThatApplies) {
    // Brackets, blanks and a plus sign are dropped, and a third number is ignored. In -3/5 the
    // slash is the separator, so the dash stays a sign.
    const std::pair<const char*, Vec2Int> good[] = {
        {"3,8", {3, 8}}, {"3-8", {3, 8}}, {"[3/8]", {3, 8}}, {"-3/5", {-3, 5}}, {"( +1 , 2 ,9)", {1, 2}}};
    for (const auto& [cell, pair] : good) EXPECT_EQ(XlslUitl::GetV2IntData(cell), pair) << cell;
    // A comma does not protect a negative second number, so 1,-2 is refused. The last cell holds a
    // value too large for a 32-bit int.
    for (const char* cell : {"1,-2", "5", "", "1.5-2", "1-", "1-99999999999"}) {
        EXPECT_THROW(XlslUitl::GetV2IntData(cell), std::invalid_argument) << cell;
    }
    EXPECT_EQ(XlslUitl::GetV2Data("0.5/-1.25"), Vec2(0.5f, -1.25f));
    EXPECT_THROW(XlslUitl::GetV2Data("nan/1"), std::invalid_argument);
}

TEST(TableCells, ListsColoursAndPrices) {
    EXPECT_THAT(XlslUitl::GetListIntData("[1,2,3]"), ElementsAre(1, 2, 3));
    EXPECT_THAT(XlslUitl::GetListIntData("7"), ElementsAre(7));
    EXPECT_THAT(XlslUitl::GetListV2IntData("[1,3];[5,9]"), ElementsAre(Vec2Int(1, 3), Vec2Int(5, 9)));
    // Channels are divided by 255, so 51 becomes 0.2. The fourth number is ignored and alpha is 1.
    // Round brackets and at least three channels are required, as the two refusals below show.
    EXPECT_EQ(XlslUitl::GetColor("(255,51,0,7)"), (Color{1, 0.2f, 0, 1}));
    EXPECT_THROW(XlslUitl::GetColor("[0,0,0]"), std::invalid_argument);
    EXPECT_THROW(XlslUitl::GetColor("(0,0)"), std::invalid_argument);

    // The id is 10000 plus 100 times the first number plus the second: 3_2 gives 10000 + 300 + 2 =
    // 10302.
    EXPECT_EQ(ToJson(GunDataConfig::GetPropNum4Lift("[1_0:100,3_2:5]")),
              R"([{"id":10100,"num":100},{"id":10302,"num":5}])");
    for (const char* cell : {"", "1_0", "10:5", "1_0:5,"}) {
        EXPECT_THROW(GunDataConfig::GetPropNum4Lift(cell), std::invalid_argument) << cell;
    }
}

TEST(Csv, ReadsWhatSpreadsheetsExport) {
    // The literal is split after the byte order mark because the a that follows is a hexadecimal
    // digit and would be read as part of the last escape. The blank line at the end must give no
    // row.
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBF"
                       "a,\"b,\"\"c\"\"\",\r\n\"two\nlines\",\"\"\n\n"),
              (TableRows{{"a", "b,\"c\"", ""}, {"two\nlines", ""}}));
    EXPECT_THAT([] { ParseCsv("a\nb,\"c"); }, ThrowsMessage<ContentError>(HasSubstr("row 2, column 2")));
}

TEST(Tables, AFailedImportNamesItsCellAndKeepsTheRowsBeforeIt) {
    auto props = Imported<PropDataConfig>("1,0,1,Old,,0\n2,0,2,Older,,0");
    // One row has text where a number belongs, the other stops after five cells; both must be
    // reported at column 6.
    for (const char* badRow : {"10002,0,2,Gems,,many", "10002,0,2,Gems,Short"}) {
        const TableRows rows = ParseCsv(std::string("10001,0,1,Gold,,5\n") + badRow);
        EXPECT_THAT([&] { props.ReSetData({}, rows); }, ThrowsMessage<ContentError>(HasSubstr("row 3, column 6")));
        // Old and Older are gone, and only Gold, read before the failure, remains.
        ASSERT_EQ(props.list_infos.size(), 1u);
        EXPECT_EQ(props.GetInfo(0, 1)->propName, "Gold");
        EXPECT_EQ(props.GetInfo(1), nullptr);
    }
}

TEST(Tables, ColumnsThatAreOutOfFieldOrderLandInTheirFields) {
    // Both rows have id 101. A lookup by id alone gives the first, while the second argument
    // selects by current stars, so 0 finds b. The name 77 must stay text although it looks like a
    // number.
    const auto advances = Imported<WeaponAdvanceConfig>("101,77,5,2,20,perk,0_1:9,story\n101,b,5,0,5,,0_1:1,");
    const WeaponAdvanceConfigInfo& advance = *advances.GetInfo(101);
    EXPECT_EQ(std::tie(advance.weaponName, advance.starNumMax, advance.starNumCur, advance.levelNumLimit,
                       advance.weaponlDetail),
              std::tuple("77", 5, 2, 20, "story"));
    EXPECT_EQ(advances.GetInfo(101, 0)->weaponName, "b");

    // The csv delimiter is needed because the cells contain a bracket followed by a quote, which
    // would end a plain raw string.
    const auto lights = Imported<GlobalLightConfig>(R"csv(1,2,0.5,"(255,0,0)",0.25,"(0,0,255)")csv");
    const GlobalLightConfigInfo light = lights.GetInfo(1, 2);
    EXPECT_EQ(std::tuple(light.instenity_global, light.lightColor_global.r, light.instensity_player,
                         light.lightColor_player.b),
              std::tuple(0.5f, 1.f, 0.25f, 1.f));
    EXPECT_EQ(lights.GetInfo(2, 1).lightColor_global, Color::Clear());

    auto talents = Imported<TalentConfig>("0,1,2,3,4,5,6,7");
    talents.InitInfo();
    float column = 0;
    for (const char* key :
         {"swordAtkNum", "swordCritRate", "swordInterval", "gunAtkNum", "gunCritRate", "gunInterval", "hp"}) {
        EXPECT_EQ(talents.GetInfo(key, 0).liftNum, ++column) << key;
    }
    EXPECT_THROW(Imported<TalentConfig>("0,1,2,3,4,5,6,12.5"), ContentError);
}

TEST(Tables, TalentLevelsAreClampedToTheNumberOfRows) {
    auto talents = Imported<TalentConfig>("1,0,0,0,0,0,0,10\n2,0,0,0,0,0,0,20\n3,0,0,0,0,0,0,30");
    talents.InitInfo();
    // With three rows the highest level is 2, as levels start at 0: 3 and 99 both give the row of
    // level 2, which holds 20. No row here has level 0, so -1 and 0 give 0.
    const std::pair<int, float> cases[] = {{-1, 0}, {0, 0}, {1, 10}, {3, 20}, {99, 20}};
    for (const auto& [level, lift] : cases) EXPECT_EQ(talents.GetInfo("hp", level).liftNum, lift) << level;
    EXPECT_EQ(talents.GetInfo("luck", 1).liftNum, 0);
}

TEST(Tables, TheChapterListFollowsTheLevelRows) {
    auto levels = Imported<LevelDataConfig>(LevelRow(1, 7));
    levels.ReSetData(
        {}, ParseCsv(LevelRow(1, 1) + LevelRow(2, 0) + LevelRow(3, 1) + LevelRow(4, 1009) + LevelRow(5, 1010)));

    std::vector<std::tuple<int, int, bool>> chapters;
    for (const LevelChapterData& chapter : levels.list_chapterLevelInfo) {
        chapters.emplace_back(chapter.chapter, chapter.levelNum, chapter.chapterState == ChapterDifficultyBranch::Easy);
    }
    // Chapters come in the order of their first row, and rows 1 and 3 share chapter 1, giving it
    // two levels. Chapter 7 of the first import is gone. The outer brackets keep the macro from
    // splitting the list at its commas.
    EXPECT_EQ(chapters, (decltype(chapters){{1, 2, false}, {0, 1, true}, {1009, 1, false}, {1010, 1, true}}));
    EXPECT_EQ(levels.GetChapterLevelNumFromList(7), 0);
    EXPECT_EQ(levels.GetInfoFromChapter(1).id, 1);
    EXPECT_EQ(levels.GetMarkLevel(4), "1009-1");
    EXPECT_EQ(levels.GetMarkLevel(99), "0-0");
}

TEST(Tables, AClearOpensTheChaptersThatAskForNoMore) {
    // After a clear of 3-2, the rows asking for 3-2 and 3-0 open; 3-3 and 4-1 ask for more.
    const auto chapters =
        Imported<ChapterUnlockConfig>("1,1,3-2,a,0_1:1,0\n2,1,3-3,b,0_1:1,0\n3,1,4-1,c,0_1:1,0\n4,1,3-0,d,0_1:1,0");
    std::string opened;
    for (const ChapterUnlockConfigInfo& row : chapters.GetListInfoFromCondition({3, 2})) opened += row.chapterName;
    EXPECT_EQ(opened, "ad");
}

TEST(Tables, SkillFamiliesAreCountedAndOldTablesStillImport) {
    // The third cell decides the count: 1 goes to ATK, both 3s to AUX, and 4 to none of the three,
    // yet that row can still be looked up.
    const auto skills =
        Imported<TCOConfig>("1,1,1,1,a,,0/1,1,0\n2,2,3,1,b,,0/1,1,0\n3,3,3,1,c,,0/1,1,0\n4,4,4,1,d,,0/1,1,0");
    EXPECT_EQ(std::tuple(skills.propertyTypeCount_ATK, skills.propertyTypeCount_DEF, skills.propertyTypeCount_AUX),
              std::tuple(1, 0, 2));
    EXPECT_EQ(skills.GetInfoFromMarkNum(4).propertyName, "d");

    EXPECT_EQ(Imported<EnemyConfig>("1,2,3\nanything").list_infos.size(), 2u);
    const auto guns = Imported<PlayerGunConfig>("1,2,3,4,5,6,7,8,9,10,11,12");
    EXPECT_EQ(
        std::tuple(guns.GetInfo(1).atk.interval, guns.GetInfo(1).def.maxHpNum, guns.GetInfo(1).aux.continueShootRate),
        std::tuple(5.f, 6, 12.f));
    EXPECT_EQ(guns.GetInfo(2).atk.atkNum, 0);
}

TEST(Tables, TheFirstTextOfAKeyAndLanguageWins) {
    LanguageConfig texts;
    // The first row for go has no French cell. The second row does, but its key is already taken,
    // so French stays empty rather than becoming Allez.
    texts.ReSetData({"Key", "English", "English", "French"}, ParseCsv("go,Go,Again\ngo,Second,Row,Allez"));
    EXPECT_EQ(texts.GetString("go", "English"), "Go");
    EXPECT_EQ(texts.GetString("go", "French"), std::nullopt);
    EXPECT_EQ(texts.GetString("stop", "English"), std::nullopt);
    EXPECT_THROW(texts.ReSetData({"Key", "Elvish"}, ParseCsv("go,Go")), ContentError);
    EXPECT_THROW(texts.ReSetData({"Key"}, ParseCsv("go,Go")), ContentError);
}

using TableFiles = EngineTest;

TEST_F(TableFiles, ABadCellIsReportedWithItsFileRowAndColumn) {
    AddContent("tables/props.csv", "header\n10001,zero,1,Gold,,5\n");
    EXPECT_THAT([this] { Make("template: templates/services/config"); },
                ThrowsMessage<ContentError>(HasSubstr("tables/props.csv: row 2, column 2: expected a whole number")));
}

template <class Config>
std::type_index ClassOf(std::string_view name) {
    // typeid of a dereferenced pointer gives the class of the object itself, not Config, as long
    // as Config has a virtual function.
    return typeid(*LoadAsset<Config>(name));
}

TEST_F(TableFiles, EveryWeaponsAndTheHerosTableIsOfTheClassKeptForItsId) {
    const std::pair<std::type_index, std::type_index> tables[] = {
        {ClassOf<GunDataConfig>("tables/gun_101"), typeid(GunDataConfig_101)},
        {ClassOf<GunDataConfig>("tables/gun_102"), typeid(GunDataConfig_102)},
        {ClassOf<GunDataConfig>("tables/gun_103"), typeid(GunDataConfig_103)},
        {ClassOf<GunDataConfig>("tables/gun_104"), typeid(GunDataConfig_104)},
        {ClassOf<SwordDataConfig>("tables/sword_201"), typeid(SwordDataConfig_201)},
        {ClassOf<SwordDataConfig>("tables/sword_202"), typeid(SwordDataConfig_202)},
        {ClassOf<RoleDataConfig>("tables/role_301"), typeid(RoleDataConfig_301)}};
    for (const auto& [loaded, kept] : tables) EXPECT_TRUE(loaded == kept) << loaded.name() << " is not " << kept.name();
    EXPECT_FALSE(LoadAsset<GunDataConfig>("tables/gun_101")->list_infos.empty());

    AddContent("tables/gun_105.csv", "header\n105,0,1,0_1:60,12,0.88,0.36,0.08,1.5,1,0,1,0,0.05,0,1,0,0\n");
    EXPECT_THAT([] { LoadAsset<GunDataConfig>("tables/gun_105"); },
                ThrowsMessage<ContentError>(HasSubstr("tables/gun_105.csv: no table is kept for id 105")));
}

}  // namespace
}  // namespace Quorvan
