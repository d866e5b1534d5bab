// Measures the campaign's balance with the built-in player. It is a measurement, not a check: it runs only when
// TUMBO_BALANCE names a folder, writes one line a run there, and `./dev balance` sums the lines up (docs/balance.md).

#include <cstdlib>
#include <fstream>

#include "data/app_data.h"
#include "data/prop_type.h"
#include "engine/assets/json.h"
#include "foundation/state/global_proparty.h"
#include "gameplay/weapons/player_weapon_mgr.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/tco_skill_item.h"
#include "screens/progression/three_choose_one_dlg.h"
#include "screens/progression/weapon_item.h"
#include "support/playthrough_test.h"

namespace Quorvan {
namespace {

constexpr int kLastChapter = 5;

/// One run of a chapter, as the measurement sees it.
struct RunRecord {
    int chapter = 0;
    bool hops = true;
    bool won = false;               ///< Without a revive.
    bool wonRevived = false;        ///< With the one revive an advert gives.
    int rooms = 0;                  ///< Levels cleared before the first death, or all of them.
    std::vector<int> seconds;       ///< Fight time of each ordinary level cleared (neither boss nor the last).
    int stuck = 0;                  ///< The level that the player could not end, if any.
    std::map<int, long long> paid;  ///< What the wallet gained, by prop, energy aside: the result and the rooms' gold.
    int soughtPicks = 0;            ///< How often the skill sought was taken.
};

/// A skill that the player seeks: the door colour that offers its family, and the skills that count as it (its plain
/// and its rarer card).
struct SoughtSkill {
    std::string name;
    std::string door;
    std::vector<int> skillIds;
};

/// Plays runs of the campaign with the built-in player and writes one line a run into the folder that TUMBO_BALANCE
/// names.
class BalanceMeasurement : public PlaythroughTest {
protected:
    /// False when no folder is named, and so nothing is measured.
    bool StartMeasuring(int seed) {
        const char* folder = std::getenv("TUMBO_BALANCE");
        if (!folder || !*folder) return false;
        out = std::filesystem::path(folder);
        std::filesystem::create_directories(out);
        options.seed = static_cast<std::uint64_t>(seed);
        this->seed = seed;
        return true;
    }

    /// Taps what the tutorial's hand points at, and plays its runs, until it is over.
    void FinishTheTutorial() {
        constexpr int kPatience = 5000;
        for (int turn = 0; !StateOf("guide").empty(); ++turn) {
            if (turn > kPatience) throw std::runtime_error("stuck in the tutorial: " + WriteJson(State()));
            FollowTheHand(TopUpEnergy);
        }
        WaitUntil([&] { return StateOf("layer") == "MainLayer" && State().At("dialogs").items.empty(); });
    }

    static void TopUpEnergy() {
        const int lacking = 5 - PropDataMgr::GetPropNum(kEnergyPropId);
        if (lacking > 0) PropDataMgr::Instance().ChangePropNum(kEnergyPropId, std::to_string(lacking), false, "Test");
    }

    /// Opens the chapters up to this one, as clearing the one before does, and shows it on the menu.
    void ChooseChapter(int chapter) {
        for (LevelChapterData& saved : AppData::Instance().list_chapterLevelInfo) {
            if (saved.chapter <= chapter && saved.chapterState == ChapterDifficultyBranch::Lock) {
                saved.chapterState = ChapterDifficultyBranch::Easy;
            }
        }
        TapWhenReady("Toggle_Weapon");
        TapWhenReady("Toggle_Fight");
        while (GlobalProparty::chapterSelectCur < chapter) TapWhenReady("chapterSelect/btn_next");
        while (GlobalProparty::chapterSelectCur > chapter) TapWhenReady("chapterSelect/btn_last");
    }

    /// Plays one run of the chapter to its result and collects the plain reward. A hero who never hops is left to
    /// fight where he stands.
    RunRecord PlayChapter(int chapter, bool hops) {
        constexpr int kPatience = 240;  // Turns in one level, each about a second.
        RunRecord run{.chapter = chapter, .hops = hops};
        ChooseChapter(chapter);
        TopUpEnergy();
        const std::map<int, std::string> before = Wallet();
        StartRun();
        bool died = false;
        int level = -1;
        bool isLast = false;
        int fought = 0;
        int turnsHere = 0;
        bool doorChosen = false;
        while (!HasDialog("GameResultDlg")) {
            if (++turnsHere > kPatience) {
                // The player could not end this level: a fault to look into, with its picture, not a loss.
                Do(fmt::format("shot {}", (out / fmt::format("stuck-{}-{}-{}.png", chapter, seed, level)).string()));
                run.stuck = level;
                Tap("OnPauseBtnClick");
                TapWhenReady("btn_Back2Main");
                break;
            }
            const Node state = State();
            const Node& shown = state.At("level");
            const int id = shown.IsNull() ? level : shown.At("id").AsInt();
            if (id != level) {
                level = id;
                turnsHere = 0;
                fought = 0;
                isLast = HasDialog("BossWarningDlg") || state.At("doors").items.empty();
                doorChosen = false;
            }
            if (sought && !doorChosen && !state.At("doors").items.empty()) {
                Do(fmt::format("door {}", DoorOf(state.At("doors"), sought->door)));
                doorChosen = true;
            }
            if (HasDialog("PlayerDeadDlg")) {
                died = true;
                if (!hops) break;  // The stay-put hero takes no revive.
            } else if (state.At("gameState").text == "Fight" && state.At("advert").text.empty() &&
                       !HasDialog("TransitionDlg") && !HasDialog("ThreeChooseOneDlg")) {
                ++fought;
                Do(hops ? "play 1" : "wait 1");
                if (StateOf("gameState") == "Victory" && !died) {
                    ++run.rooms;
                    if (!isLast) run.seconds.push_back(fought);
                }
                continue;
            }
            if (sought && HasDialog("ThreeChooseOneDlg")) {
                TakeSoughtCard();
                continue;
            }
            Proceed();
        }
        if (!HasDialog("GameResultDlg")) {
            WaitUntil([&] { return HasDialog("GameResultDlg"); }, 15);
        }
        run.wonRevived = StateOf("gameState") == "Victory";
        run.wonRevived = run.wonRevived && run.stuck == 0;
        run.won = run.wonRevived && !died;
        if (sought) {
            const auto& picks = UIManager::GetDlg<ThreeChooseOneDlg>()->dic_tcoLevelMark;
            for (const int id : sought->skillIds) run.soughtPicks += picks.contains(id) ? picks.at(id) : 0;
        }
        Wait(3);
        Collect();
        for (const auto& [id, count] : Wallet()) {
            const auto held = before.find(id);
            const long long gained = std::stoll(count) - (held == before.end() ? 0 : std::stoll(held->second));
            if (id != kEnergyPropId && gained != 0) run.paid[id] = gained;
        }
        return run;
    }

    /// The door to take, counted from 1: the first of the colour sought, or 0 for the nearest when none is.
    static int DoorOf(const Node& doors, const std::string& color) {
        for (std::size_t i = 0; i < doors.items.size(); ++i) {
            if (doors.items[i].At("color").text == color) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    /// Takes the card of the skill sought when one shows, else the first card, and passes on a second helping.
    void TakeSoughtCard() {
        if (Try("tap OnPassBtnClick").At("ok").AsBool()) return;
        int shown = 0;
        int choice = 1;
        for (const Handle<TCO_SkillItem>& card : UIManager::GetDlg<ThreeChooseOneDlg>()->list_SkillItem) {
            if (!card || !card->Object().IsActive()) continue;
            ++shown;
            if (std::ranges::find(sought->skillIds, card->skillId) != sought->skillIds.end()) {
                choice = shown;
                break;
            }
        }
        TapWhenReady(fmt::format("TCO_SkillItem#{}", choice));
        if (HasDialog("ThreeChooseOneDlg")) TapWhenReady("OnPassBtnClick");
    }

    /// Spends what the wallet holds as a thrifty player would: crafts what can be crafted, then levels and stars the
    /// equipped gun and sword, then spins talents.
    void Spend() {
        constexpr int kMostTaps = 40;
        TapWhenReady("Toggle_Weapon");
        Wait(0.3);
        for (int cell = 1;; ++cell) {
            const auto cells = VisibleCells();
            if (cell > static_cast<int>(cells.size())) break;
            WeaponItemData& weapon = *cells.at(cell - 1)->itemData;
            if (weapon.weaponState == WeaponSelectItemState::CanMake) {
                TapWhenReady("WeaponItem#" + std::to_string(cell));
                if (HasDialog("WeaponMakeDlg")) TapWhenReady("btn_weaponMake");
                CloseDialogs();
            }
            if (weapon.weaponState != WeaponSelectItemState::Equ) continue;
            TapWhenReady("WeaponItem#" + std::to_string(cell));
            for (int tap = 0; tap < kMostTaps; ++tap) {
                const int before = weapon.levelNum;
                const int starsBefore = weapon.starsNum.cur;
                TapWhenReady("Toggle_lift");
                TapWhenReady("btn_liftWeapon");
                TapWhenReady("Toggle_advance");
                TapWhenReady("btn_weaponAdvance");
                Wait(0.2);
                if (weapon.levelNum == before && weapon.starsNum.cur == starsBefore) break;
            }
            CloseDialogs();
        }
        TapWhenReady("Toggle_Talent");
        for (int spin = 0; spin < kMostTaps; ++spin) {
            const int rolls = AppData::Instance().talentTouchNum;
            TapWhenReady("PlayerPanel/OnLiftBtnClick");
            Wait(4);
            if (AppData::Instance().talentTouchNum == rolls || HasDialog("AdGetPropDlg")) break;
        }
        CloseDialogs();
    }

    static std::vector<WeaponItem*> VisibleCells() {
        std::vector<WeaponItem*> cells;
        for (WeaponItem* cell : UIManager::Instance().Object().GetAllInChildren<WeaponItem>()) {
            if (cell->Object().IsActive()) cells.push_back(cell);
        }
        return cells;
    }

    void CloseDialogs() {
        for (int tries = 0; tries < 5 && !State().At("dialogs").items.empty(); ++tries) {
            for (const char* back :
                 {"trs_liftDlgBackBtn", "WeaponMakeDlg/OnBackBtnClick", "AdGetPropDlg/OnHideBtnClick"}) {
                if (Try("tap " + std::string(back)).At("ok").AsBool()) break;
            }
            Wait(1.2);
        }
    }

    void Record(const std::string& gear, const RunRecord& run) {
        std::ofstream file(out / fmt::format("{}-{}.txt", gear, seed), std::ios::app);
        const AppData& data = AppData::Instance();
        std::string seconds;
        for (const int each : run.seconds) seconds += (seconds.empty() ? "" : ",") + std::to_string(each);
        std::string weapons;
        for (const auto* list : {&data.weaponDatas.list_weaponDatas_gun, &data.weaponDatas.list_weaponDatas_sword}) {
            for (const WeaponItemData& weapon : *list) {
                if (weapon.weaponState == WeaponSelectItemState::Equ) {
                    weapons += fmt::format("{}:L{}*{} ", weapon.id, weapon.levelNum, weapon.starsNum.cur);
                }
            }
        }
        std::string paid;
        for (const auto& [id, count] : run.paid) paid += fmt::format("{}{}:{}", paid.empty() ? "" : ",", id, count);
        file << fmt::format(
            "gear={} seed={} chapter={} hops={} won={} wonRevived={} rooms={} seconds={} stuck={} talents={} "
            "paid={} soughtPicks={} equipped={}\n",
            gear, seed, run.chapter, run.hops ? 1 : 0, run.won ? 1 : 0, run.wonRevived ? 1 : 0, run.rooms,
            seconds.empty() ? "-" : seconds, run.stuck, data.talentTouchNum, paid.empty() ? "-" : paid, run.soughtPicks,
            weapons);
    }

    std::filesystem::path out;
    int seed = 0;
    std::optional<SoughtSkill> sought;  ///< Nothing takes the first card and the nearest door.
};

/// The campaign as a new player meets it: the tutorial first, by following its hand.
class BalanceLong : public BalanceMeasurement, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        if (!StartMeasuring(GetParam())) GTEST_SKIP() << "set TUMBO_BALANCE to a folder to measure";
        options.skipTutorial = false;
        Launch();
        Step();
        FinishTheTutorial();
    }
};

/// With only what the tutorial leaves, one run of each chapter.
TEST_P(BalanceLong, TutorialGear) {
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) Record("tutorial", PlayChapter(chapter, true));
}

/// A career: three runs of each chapter in turn, spending everything before each run. The first run of a chapter is
/// played with the gear of three runs of every chapter before it; from chapter 2 on a hero who never hops tries it
/// first.
TEST_P(BalanceLong, Career) {
    for (int chapter = 1; chapter <= kLastChapter; ++chapter) {
        Spend();
        if (chapter >= 2) Record("stayput", PlayChapter(chapter, false));
        for (int run = 0; run < 3; ++run) {
            if (run > 0) Spend();
            Record(run == 0 ? "career" : "career-more", PlayChapter(chapter, true));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BalanceLong, testing::Range(1, 11), testing::PrintToStringParamName());

// The weapons and the skills are weighed on chapters 3 and 4 with the gear that a career brings to chapter 3: every
// weapon crafted, at two stars and level 12, and no talents. It wins chapter 3 most of the time and chapter 4 seldom.
const auto kTrialChapters = testing::Values(3, 4);
constexpr int kTrialStars = 2;
constexpr int kTrialLevel = 12;
const auto kTrialSeeds = testing::Range(1, 21);

/// The hero with a like investment in every weapon, and a given gun and sword equipped.
class BalanceTrial : public BalanceMeasurement {
protected:
    void Equip(int gunId, int swordId) {
        WeaponItemDatas& weapons = AppData::Instance().weaponDatas;
        for (auto* list : {&weapons.list_weaponDatas_gun, &weapons.list_weaponDatas_sword}) {
            for (WeaponItemData& weapon : *list) {
                weapon.weaponState = WeaponSelectItemState::Unlock;
                weapon.starsNum.cur = kTrialStars;
                weapon.levelNum = kTrialLevel;
            }
        }
        // As the upgrade dialog equips a weapon when it closes.
        for (const int id : {gunId, swordId}) {
            PlayerWeaponMgr::GetWeaponItemData(id)->weaponState = WeaponSelectItemState::Equ;
            (id < kFirstSwordId ? GlobalProparty::gunCurId : GlobalProparty::swordCurId) = id;
            PlayerWeaponMgr::ChangeWeaponCurBaseConfigInfoWithId(id);
        }
    }
};

/// The gun and sword equipped for a weapon trial.
struct WeaponPair {
    int gun;
    int sword;
};

using WeaponTrial = std::tuple<WeaponPair, int, int>;  // And the chapter, and the seed.

std::string NameOfPair(const testing::TestParamInfo<WeaponTrial>& info) {
    const auto [pair, chapter, seed] = info.param;
    return fmt::format("gun{}_sword{}_chapter{}_seed{}", pair.gun, pair.sword, chapter, seed);
}

class BalanceWeaponsLong : public BalanceTrial, public testing::WithParamInterface<WeaponTrial> {
protected:
    void SetUp() override {
        if (!StartMeasuring(std::get<2>(GetParam()))) GTEST_SKIP() << "set TUMBO_BALANCE to a folder to measure";
        Launch();
        Step();
        const auto [gun, sword] = std::get<0>(GetParam());
        Equip(gun, sword);
    }
};

/// Each gun with the first sword, and the other sword with the first gun.
TEST_P(BalanceWeaponsLong, Chapter) {
    const auto [gun, sword] = std::get<0>(GetParam());
    Record(fmt::format("weapons-{}-{}", gun, sword), PlayChapter(std::get<1>(GetParam()), true));
}

INSTANTIATE_TEST_SUITE_P(Pairs, BalanceWeaponsLong,
                         testing::Combine(testing::Values(WeaponPair{101, 201}, WeaponPair{102, 201},
                                                          WeaponPair{103, 201}, WeaponPair{104, 201},
                                                          WeaponPair{101, 202}),
                                          kTrialChapters, kTrialSeeds),
                         NameOfPair);

/// The skills as the trials seek them. "first" takes the first card and the nearest door, as the campaign does; the
/// trials named after a door take the first card behind doors of that colour, and so weigh the skills that seek them.
const std::vector<SoughtSkill>& SkillTrials() {
    static const std::vector<SoughtSkill> trials{
        {"first", "", {}},
        {"RedDoors", "Red", {}},
        {"BlueDoors", "Blue", {}},
        {"GreenDoors", "Green", {}},
        {"HotShots", "Red", {101001, 101002}},
        {"KeenEye", "Red", {102001, 102002}},
        {"HollowPoints", "Red", {102003, 102004}},
        {"QuickTrigger", "Red", {103001, 103002}},
        {"SteadyPaw", "Red", {104001}},
        {"SharpEdge", "Red", {105001, 105002}},
        {"SwiftSwing", "Red", {106001, 106002}},
        {"WeakSpot", "Red", {107001, 107002}},
        {"DeepCut", "Red", {107003, 107004}},
        {"StoutHeart", "Blue", {108001, 108002}},
        {"SecondWind", "Blue", {109001, 109002}},
        {"BerrySnack", "Blue", {110001, 110002}},
        {"SpinningBlade", "Green", {111001, 111002}},
        {"HomingMissiles", "Green", {112001, 112002}},
        {"Grenades", "Green", {113001, 113002}},
        {"LaserDrone", "Green", {115001, 115002}},
    };
    return trials;
}

using SkillTrial = std::tuple<int, int, int>;  // The place in `SkillTrials`, the chapter and the seed.

std::string NameOfSkillTrial(const testing::TestParamInfo<SkillTrial>& info) {
    const auto [trial, chapter, seed] = info.param;
    return fmt::format("{}_chapter{}_seed{}", SkillTrials().at(trial).name, chapter, seed);
}

class BalanceSkillsLong : public BalanceTrial, public testing::WithParamInterface<SkillTrial> {
protected:
    void SetUp() override {
        if (!StartMeasuring(std::get<2>(GetParam()))) GTEST_SKIP() << "set TUMBO_BALANCE to a folder to measure";
        const SoughtSkill& trial = SkillTrials().at(std::get<0>(GetParam()));
        if (!trial.door.empty()) sought = trial;
        Launch();
        Step();
        Equip(101, 201);
    }
};

/// Runs in which the player, given the choice, always takes one skill, with the tutorial's two weapons.
TEST_P(BalanceSkillsLong, Chapter) {
    Record("skills-" + SkillTrials().at(std::get<0>(GetParam())).name, PlayChapter(std::get<1>(GetParam()), true));
}

INSTANTIATE_TEST_SUITE_P(Sought, BalanceSkillsLong,
                         testing::Combine(testing::Range(0, static_cast<int>(SkillTrials().size())), kTrialChapters,
                                          kTrialSeeds),
                         NameOfSkillTrial);

}  // namespace
}  // namespace Quorvan
