/*
 * Runs the whole game against save files written by hand and checks what it loads, what it writes
 * back and what it sets aside. The save is JSON inside JSON: the preferences file maps the key
 * AppData to a text, and that text is the record of the player's progress, so either layer can be
 * damaged on its own. Each test stores a file, launches, reads the live record through the "save"
 * command and quits before it looks at the files again. The order matters because quitting writes
 * the record over whatever is on disk.
 */
#include <gmock/gmock.h>

#include "engine/assets/json.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Separates the three views of a save that the tests compare: the text on disk, the copy put aside
// when that text was not acceptable, and the record that the running game holds.
class SavedProgress : public GameTest {
protected:
    std::filesystem::path PreferencesFile() const { return options.dataFolder / "preferences.json"; }
    std::string Stored() const { return ParseJson(ReadFile(PreferencesFile())).At("AppData").text; }
    std::string KeptAside() const { return ReadFile(options.dataFolder / "AppData.damaged-1.txt"); }
    Node Record() { return Do("save").At("record"); }

    // The record goes in as a plain string, so a damaged one still leaves a well-formed outer
    // file. Writing uses the "data/" path while the readers use options.dataFolder, and both have
    // to lead to the same folder.
    void Store(const std::string& record, const std::string& file = "preferences.json") const {
        WriteFile("data/" + file, ToJson(std::map<std::string, std::string>{{"AppData", record}}));
    }

    // Quits before deleting, since a game still running would write its record on quitting and
    // bring the folder back for the next case.
    void ForgetEverything() {
        Quit();
        std::filesystem::remove_all(options.dataFolder);
    }

    /// Opens every tab and the first weapon, and starts a run.
    void ExpectPlayable() {
        // The order of the taps is a path through the menus: the weapon item exists under its own
        // tab, and the back button leaves that dialog before the next tab is tapped. Arriving in
        // the fight state shows that the loaded record was complete enough for every screen on the
        // way.
        Step(2);
        for (const char* widget : {"Toggle_Store", "Toggle_Train", "Toggle_Weapon", "WeaponItem", "Toggle_advance",
                                   "trs_liftDlgBackBtn", "Toggle_Talent", "Toggle_Fight", "btn_StartGame"}) {
            TapWhenReady(widget);
            Step(2);
        }
        WaitUntil([this] { return State().At("gameState").text == "Fight"; });
        Wait(1);
    }
};

// Pins down when the file appears and its exact layout, field order included, since ElementsAre
// compares in sequence. Gaining focus must leave no file behind; losing it must.
TEST_F(SavedProgress, IsWrittenOnlyOnLosingFocusOrQuittingAndReadsBack) {
    LaunchProcess();
    Wait(1);
    Do("focus gained");
    Step();
    EXPECT_FALSE(std::filesystem::exists(PreferencesFile()));

    Do("focus lost");
    Step();
    const Node written = ParseJson(Stored());
    std::vector<std::string> fields;
    for (const Node& field : written.items) fields.push_back(field.key);
    EXPECT_THAT(fields,
                ElementsAre("gameExitTime", "gameEnterTime", "id", "nickName", "avatarUrl", "goldNum", "diamondNum",
                            "enemyNum", "isBossBackWave", "enemyLevel", "fightMode", "heighestLevelNum", "weaponDatas",
                            "list_propDataNum", "list_chapterLevelInfo", "talentData", "talentTouchNum", "trainData",
                            "storeData", "dateTimeEvt", "newGuideItems", "mainLayerModules", "weaponDatasSaved",
                            "levelDatasSaved", "volume", "isEffectSoundOn", "isMusicOn", "isCharactorAdOpen"));
    EXPECT_THAT(
        Stored(),
        HasSubstr(
            R"({"id":101,"weaponName":"Pop Blaster","weaponType":0,"weaponState":3,"levelNum":1,"starsNum":{"max":5,"cur":0},"forceIconStrasId":-1})"));
    EXPECT_THAT(Stored(), HasSubstr(R"("weaponDatasSaved":{},"levelDatasSaved":{},"volume":1.0,)"));

    Quit();
    Node edited = ParseJson(Stored());
    const std::string asSaved = WriteJson(edited);
    // The level is changed on disk, yet the record after the next launch has to equal the text
    // from before the change. So this one field is written but not taken over on loading, while
    // all the others come back as saved.
    edited.Set("enemyLevel", Encode(7));
    Store(WriteJson(edited));
    LaunchProcess();
    EXPECT_EQ(WriteJson(Record()), asSaved);
    EXPECT_EQ(KeptAside(), "");
}

TEST_F(SavedProgress, ATextThatCannotBeReadIsKeptAndCostsOneSave) {
    // The cases fail at different depths: no JSON at all, JSON cut off, a list in place of the
    // record, text in place of a number, a number in place of a weapon object, and a number far
    // beyond the range of an int.
    for (const char* damaged : {"garbage", R"({"talentTouchNum":9,"volu)", "[1]", R"({"talentTouchNum":"nine"})",
                                R"({"weaponDatas":[1]})", R"({"list_propDataNum":[{"id":10001,"num":1e40}]})"}) {
        SCOPED_TRACE(damaged);
        ForgetEverything();
        // The earlier save holds 8 touches, so reading 8 after the launch shows that the game fell
        // back to it. A fresh start or the damaged text with its 9 would give another number.
        Store(R"({"talentTouchNum":8})", "preferences.previous.json");
        Store(damaged);
        LaunchProcess();
        ExpectError("The saved progress cannot be read");
        EXPECT_EQ(Record().At("talentTouchNum").AsInt(), 8);
        Quit();
        EXPECT_EQ(KeptAside(), damaged);
        EXPECT_THAT(Stored(), HasSubstr(R"("talentTouchNum":8)"));
    }
}

// Here the outer file is cut in half, not the record inside it, so no AppData text can be taken
// out. The whole file is put aside under its own name, and the error names the file instead of the
// progress.
TEST_F(SavedProgress, AFileCutShortCostsOneSave) {
    LaunchProcess();
    Do("focus lost");
    Step();
    Quit();
    Node older = ParseJson(Stored());
    older.Set("talentTouchNum", Encode(8));
    Store(WriteJson(older), "preferences.previous.json");
    Node newer = ParseJson(Stored());
    newer.Set("talentTouchNum", Encode(9));
    Store(WriteJson(newer));
    const std::string whole = ReadFile(PreferencesFile());
    WriteFile("data/preferences.json", whole.substr(0, whole.size() / 2));

    LaunchProcess();
    ExpectError("preferences.json cannot be read");
    EXPECT_EQ(Record().At("talentTouchNum").AsInt(), 8);
    Quit();
    EXPECT_EQ(ReadFile(options.dataFolder / "preferences.damaged-1.json"), whole.substr(0, whole.size() / 2));
    EXPECT_THAT(Stored(), HasSubstr(R"("talentTouchNum":8)"));
}

TEST_F(SavedProgress, WithNoEarlierSaveGarbageStartsAFirstRun) {
    Store("\x01\x02 not a save");
    LaunchProcess();
    ExpectError("The saved progress cannot be read");
    ExpectPlayable();
}

// A valid save that lacks fields is completed without being treated as damaged, which is why
// nothing may be put aside. Saved props keep their order and the missing ones follow: 10002 stays
// at 7, the unlisted 19999 survives with 3, 10001 had no count and gets 500, and 10003 is
// appended. Weapons are matched by id and talents by str_id, so what was saved stays and the rest
// is filled in.
TEST_F(SavedProgress, AnOlderSaveGainsWhatItLacksAndLosesNothing) {
    Store(R"({"list_propDataNum":[{"id":10002,"num":7},{"id":19999,"num":3},{"id":10001}],"list_chapterLevelInfo":[],
              "weaponDatas":{"list_weaponDatas_gun":[{"id":102,"weaponState":2,"levelNum":4}]},
              "talentData":{"list_talentDataInfos":[{"str_id":"gunAtkNum","level":2}]},"trainData":null,
              "storeData":{"storeBoxData":[]},"dateTimeEvt":{},"mainLayerModules":{"list_info":[]},"later":true})");
    LaunchProcess();
    const std::string record = WriteJson(Record());
    EXPECT_THAT(record, HasSubstr(R"([{"id":10002,"num":7},{"id":19999,"num":3},{"id":10001,"num":500},{"id":10003,)"));
    EXPECT_THAT(
        record,
        HasSubstr(
            R"({"id":102,"weaponName":"Thunder Horn","weaponType":0,"weaponState":2,"levelNum":4,"starsNum":{"max":5,)"));
    EXPECT_THAT(record, HasSubstr(R"({"str_id":"gunAtkNum","id":0,"level":2,"str_explane":"Range attack damage",)"));
    EXPECT_EQ(KeptAside(), "");
    ExpectPlayable();
}

// These records can be parsed, but hold values that the game could not have reached. In the second
// case a level of 2000000000 comes down to 30 and 99 stars to 5; in the third, 50 trainings out of
// 0 become 3 out of 3. The unknown weapon 177 is kept with state 4 instead of being dropped.
// Unlike a merely incomplete save, the original text is put aside.
TEST_F(SavedProgress, ImpossibleValuesAreCorrectedAndTheTextIsKept) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"weaponDatas":{"list_weaponDatas_gun":[{"id":177,"weaponState":3},{"id":101,"weaponState":2}],
                            "list_weaponDatas_sword":[{"id":201,"weaponState":9},{"id":202,"weaponState":3},{"id":101}]}})",
         R"({"id":177,"weaponName":"","weaponType":0,"weaponState":4,)"},
        {R"({"weaponDatas":{"list_weaponDatas_gun":[{"id":101,"weaponState":0,"weaponType":1,"levelNum":2000000000,
                                                     "starsNum":{"max":99,"cur":99},"forceIconStrasId":42}]}})",
         R"("weaponType":0,"weaponState":3,"levelNum":30,"starsNum":{"max":5,"cur":5},"forceIconStrasId":5})"},
        {R"({"fightMode":7,"volume":-3,"talentTouchNum":-1,"list_propDataNum":[{"id":10001,"num":-5}],
             "list_chapterLevelInfo":[{"chapter":0,"chapterState":0,"levelNum":-1},{"chapter":900,"chapterState":1}],
             "talentData":{"list_talentDataInfos":[{"str_id":"luck"},{"str_id":"hp","id":77,"level":-4,"weight":-1}]},
             "trainData":{"list_DataInfo":[{"id":101,"starsNum":{"max":99,"cur":-2},"trainNum":{"max":0,"cur":50}}]},
             "dateTimeEvt":{"list_datas":[{"id":"RefreshStoreBox1","timeCount":-9,"targetTime":"soon"}]},
             "mainLayerModules":{"list_info":[{"name":"Toggle_Fight","isUnlock":false,"unlockChapter":99}]},
             "newGuideItems":{"list_datas":[]}})",
         R"({"id":101,"starsNum":{"max":10,"cur":1},"trainNum":{"max":3,"cur":3},)"},
    };
    for (const auto& [damaged, corrected] : cases) {
        SCOPED_TRACE(damaged);
        ForgetEverything();
        Store(damaged);
        LaunchProcess();
        EXPECT_THAT(WriteJson(Record()), HasSubstr(corrected));
        EXPECT_EQ(KeptAside(), damaged);
        ExpectPlayable();
    }
}

}  // namespace
}  // namespace Quorvan
