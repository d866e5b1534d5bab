// Measures the campaign's balance with the built-in player. It is a measurement, not a check: it runs only when
// TUMBO_BALANCE names a folder, writes one line a run there, and `./dev balance` sums the lines up (docs/balance.md).

#include <cstdlib>
#include <fstream>

#include "data/app_data.h"
#include "data/prop_type.h"
#include "engine/assets/json.h"
#include "foundation/state/global_proparty.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "screens/progression/weapon_item.h"
#include "support/playthrough_test.h"

namespace Quorvan {
namespace {

constexpr int kLastChapter = 5;

/// One run of a chapter, as the measurement sees it.
struct RunRecord {
    int chapter = 0;
    bool hops = true;
    bool won = false;          ///< Without a revive.
    bool wonRevived = false;   ///< With the one revive an advert gives.
    int rooms = 0;             ///< Levels cleared before the first death, or all of them.
    std::vector<int> seconds;  ///< Fight time of each ordinary level cleared (neither boss nor the last).
    int stuck = 0;             ///< The level that the player could not end, if any.
};

class BalanceLong : public PlaythroughTest, public testing::WithParamInterface<int> {
protected:
    BalanceLong() {
        options.skipTutorial = false;
        options.seed = static_cast<std::uint64_t>(GetParam());
    }

    void SetUp() override {
        const char* folder = std::getenv("TUMBO_BALANCE");
        if (!folder || !*folder) GTEST_SKIP() << "set TUMBO_BALANCE to a folder to measure";
        out = std::filesystem::path(folder);
        std::filesystem::create_directories(out);
        Launch();
        Step();
        FinishTheTutorial();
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
        StartRun();
        bool died = false;
        int level = -1;
        bool isLast = false;
        int fought = 0;
        int turnsHere = 0;
        while (!HasDialog("GameResultDlg")) {
            if (++turnsHere > kPatience) {
                // The player could not end this level: a fault to look into, with its picture, not a loss.
                Do(fmt::format("shot {}",
                               (out / fmt::format("stuck-{}-{}-{}.png", chapter, GetParam(), level)).string()));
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
            Proceed();
        }
        if (!HasDialog("GameResultDlg")) {
            WaitUntil([&] { return HasDialog("GameResultDlg"); }, 15);
        }
        run.wonRevived = StateOf("gameState") == "Victory";
        run.wonRevived = run.wonRevived && run.stuck == 0;
        run.won = run.wonRevived && !died;
        Wait(3);
        Collect();
        return run;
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
        std::ofstream file(out / fmt::format("{}-{}.txt", gear, GetParam()), std::ios::app);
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
        file << fmt::format(
            "gear={} seed={} chapter={} hops={} won={} wonRevived={} rooms={} seconds={} stuck={} talents={} "
            "equipped={}\n",
            gear, GetParam(), run.chapter, run.hops ? 1 : 0, run.won ? 1 : 0, run.wonRevived ? 1 : 0, run.rooms,
            seconds.empty() ? "-" : seconds, run.stuck, data.talentTouchNum, weapons);
    }

    std::filesystem::path out;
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

}  // namespace
}  // namespace Quorvan
