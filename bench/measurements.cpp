/*
 * Produces the benchmark's figures by running the game inside this process with a fixed frame
 * step. Loading is timed around single calls; simulation and drawing sample one staged fight frame
 * by frame; hitches come from whole rooms played in a window; growth comes from complete runs
 * tapped through the driver. The engine or driver is built first in each case, since the helpers
 * then act on the game's global singletons. Waits give up with an exception after a set number of
 * frames or turns, so a stuck game fails the measurement instead of hanging it.
 */
#include "measurements.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "app/application.h"
#include "data/app_data.h"
#include "data/prop_type.h"
#include "drive/driver.h"
#include "drive/player/player.h"
#include "engine/assets/decode.h"
#include "engine/assets/json.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "foundation/pools/pool_manager.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/skills/tco_go_skill_mgr.h"
#include "screens/framework/transition_dlg.h"
#include "screens/framework/ui_manager.h"
#include "screens/progression/prop_data_mgr.h"
#include "support/campaign.h"

namespace bench {
namespace {

using namespace Quorvan;

constexpr float kFrame = 1.f / 60;
// Half a minute of play: 1800 frames of 1/60 second.
constexpr int kMeasuredFrames = 1800;
constexpr int kSettlingFrames = 300;
// Frames before a wait gives up, or turns in `Campaign::PlayRun`. 6000 frames are 100 seconds of
// play.
constexpr int kPatience = 6000;
constexpr int kEndless = 100'000'000;
constexpr int kRoomPatience = 60 * 240;  // Frames: four minutes of play to clear one room.
// Rows of the level table from four chapters, whose rooms bring enemies the arena does not have.
constexpr int kHitchLevels[] = {13, 24, 37, 50};

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the samples by value, so sorting leaves the caller's order alone. The position is rounded
// down, without interpolation: of 1800 samples, the 50th percentile is index 899 (from 899.5) and
// the 99th is index 1781 (from 1781.01).
double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

/// The game's own content, which the benchmark's rooms do not override.
EngineOptions PlainOptionsFor(const std::filesystem::path& dataFolder) {
    EngineOptions options = EngineOptionsFor({.dataFolder = dataFolder});
    // A set date, so that content which depends on the day does not vary with the day of the
    // benchmark.
    options.virtualClock = DateTime::Parse("2030-01-01 12:00:00");
    return options;
}

EngineOptions OptionsFor(const std::filesystem::path& dataFolder) {
    EngineOptions options = PlainOptionsFor(dataFolder);
    // Put in front of the game's own folder, so that the benchmark's rooms take precedence over
    // it.
    options.contentFolders.insert(options.contentFolders.begin(),
                                  Device::ProgramFolder().parent_path() / "bench/content");
    return options;
}

/// The built-in player, with all four skill objects, against a crowd that is kept at strength. Neither side can lose.
class BusyFight {
public:
    // Needs a running engine, and returns once the crowd is complete and has fought for the
    // settling frames. The steps are in order: the hero, skills and spawners are changed only
    // after the fight has begun.
    BusyFight(Engine& engine, int enemies) : engine(engine) {
        StartGame({.scene = "Arena"});
        RunUntil([] { return GameManager::IsGameFight(); });

        PlayerManager& hero = PlayerManager::Instance();
        hero.ForceOpenCloseFightMode();
        hero.froceLive = true;
        for (const int family : {111001, 112001, 113001, 115001}) {
            engine.MainWorld().Find<TCO_GoSkillMgr>(Search::IncludeInactive)->LiftCreator(family, 2);
        }

        LevelManager& level = LevelManager::Instance();
        level.enemyDataConfigInfo_cur.hpNum = kEndless / 100;
        const auto spawners = level.sceneGoModel_cur->Object().GetAllInChildren<EnemyCreatorItem>();
        // The division drops the remainder, so the crowd should be a multiple of the number of
        // spawners: 30 over 5 gives 6 each, but 30 over 4 gives 7 each, 28 in all, short of what
        // the next line waits for.
        for (EnemyCreatorItem* spawner : spawners) spawner->maxLimitNum = enemies / static_cast<int>(spawners.size());
        RunUntil([enemies] { return std::ssize(EnemyManager::Instance().list_EnemyItems) >= enemies; });
        // Goes through `Frame` rather than `RunUntil`, so that the player acts and the hero's
        // health is refilled as in the measured frames.
        for (int i = 0; i < kSettlingFrames; ++i) Frame([] {});
    }

    /// The time of one frame and of `draw` after it. The player's own thinking is not counted.
    double Frame(const Action& draw) {
        // Refilled before each frame, so that damage does not add up over the thousands of frames
        // measured.
        PlayerManager::Instance().mHpNow = PlayerManager::Instance().HpMax;
        player.Act();
        return Milliseconds([&] {
            engine.RunFrame(kFrame);
            draw();
        });
    }

private:
    // Tests the condition before each frame, so nothing runs when it already holds. The player
    // does not act during these frames.
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kPatience) throw std::runtime_error("the busy fight did not get going");
            engine.RunFrame(kFrame);
        }
    }

    // Only a reference: the engine has to outlive the fight, which the callers ensure by declaring
    // it first.
    Engine& engine;
    drive::Player player;
};

// Counts the root itself and everything below it, so a lone object gives 1.
int CountObjects(const SceneObject& root) {
    int count = 1;
    for (const SceneObject* child : root.Children()) count += CountObjects(*child);
    return count;
}

/// The game as a player plays it from the main menu: by taps and the built-in player alone.
class Campaign {
public:
    // `OptionsFor` here is the private member below, which hides the function of the same name
    // outside the class. Runs therefore use driver options, without the benchmark's content
    // folder.
    explicit Campaign(const std::filesystem::path& dataFolder) : driver(OptionsFor(dataFolder)) {}

    /// From the start button to the menu again, taking the plain reward.
    void PlayRun() {
        // Back to the first level row, so that each run starts from the same place whatever the
        // one before reached.
        AppData::Instance().enemyLevel = 1;
        // Added before each start, so that a long series of runs does not depend on the energy a
        // new record holds.
        PropDataMgr::Instance().ChangePropNum(kEnergyPropId, "5", false, "Bench");
        TapWhenReady("btn_StartGame");
        WaitUntil([&] { return StateOf("gameState") == "Fight"; });
        // Counts turns, not frames: one `Proceed` may itself wait for many frames.
        for (int turn = 0; !HasDialog("GameResultDlg"); ++turn) {
            if (turn > kPatience) throw std::runtime_error("a run did not end: " + WriteJson(Do("state")));
            Proceed();
        }
        TapWhenReady("btn_get");
        // Both conditions are needed, as the main layer can be reported while the transition still
        // covers it.
        WaitUntil([&] { return StateOf("layer") == "MainLayer" && !HasDialog("TransitionDlg"); });
        Do("wait 5");
        // The driver keeps the log and the calls to services until asked for them.
        Do("log");
        Do("services");
    }

    /// Those outside the pools, which grow when a fight is busier than any before it.
    int ObjectsOutsidePools() {
        // The subtree of the pool manager is subtracted, the manager's own object included: 900
        // live objects with 250 in that subtree give 650.
        return Do("state").At("objects").AsInt() - CountObjects(PoolManager::Instance().Object());
    }

private:
    static drive::DriveOptions OptionsFor(const std::filesystem::path& dataFolder) {
        drive::DriveOptions options;
        options.scene = "Game_Zorbit";
        options.skipTutorial = true;
        options.dataFolder = dataFolder;
        return options;
    }

    // Takes one small step and returns, so that `PlayRun` can look for the result dialog again.
    // The first matching case wins: an advert is dealt with before any dialog, and the hero plays
    // only when none of these is open.
    void Proceed() {
        if (!StateOf("advert").empty()) {
            TapWhenReady("btn_closeAdvert");
            Do("step 2");
        } else if (HasDialog("TransitionDlg")) {
            Do("wait 0.25");
        } else if (HasDialog("ThreeChooseOneDlg")) {
            // A pass button that already accepts a tap ends the turn. Otherwise a skill is picked
            // first, and the button is tapped only if the dialog is still open after that.
            if (Try("tap OnPassBtnClick")) return;
            TapWhenReady("TCO_SkillItem");
            if (HasDialog("ThreeChooseOneDlg")) TapWhenReady("OnPassBtnClick");
        } else if (HasDialog("PlayerDeadDlg")) {
            TapWhenReady("btn_Relive_ad");
            Do("step 2");
        } else {
            Do("play 1");
            Do("step 1");
        }
    }

    // For commands that must succeed: a refusal becomes an exception with the driver's error text.
    // `Try` is for those that may be refused.
    Node Do(const std::string& command) {
        Node answer = driver.Execute(command);
        if (!answer.At("ok").AsBool()) throw std::runtime_error("'" + command + "' failed: " + answer.At("error").text);
        return answer;
    }

    bool Try(const std::string& command) { return driver.Execute(command).At("ok").AsBool(); }

    std::string StateOf(const std::string& key) { return Do("state").At(key).text; }

    bool HasDialog(const std::string& name) {
        return std::ranges::count(Do("state").At("dialogs").items, name, &Node::text) > 0;
    }

    void WaitUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kPatience) throw std::runtime_error("waited in vain: " + WriteJson(Do("state")));
            Do("step 1");
        }
    }

    void TapWhenReady(const std::string& name) {
        // The tap is itself the condition: it is tried again after each step until the driver
        // accepts it, and not repeated after that.
        WaitUntil([&] { return Try("tap " + name); });
    }

    drive::Driver driver;
};

/// Rooms played by the built-in player in a window, frame by frame, each from the end of its fade to its clear.
class RoomsInWindow {
public:
    explicit RoomsInWindow(Engine& engine)
        : engine(engine), window(Display::OpenWindow("Tumbo benchmark", engine.Options().windowSize)) {
        StartGame({.scene = "Arena"});
        PlayerManager::Instance().froceLive = true;
    }

    /// The longest frame of the room that is coming in now, through the real drawing path.
    double LongestFrameToClear() {
        // Waits for the fade to begin before waiting for its end. Without this, the next wait
        // would be over at once if the fade had not started yet.
        Play([] { return IsFading(); }, "the room did not begin to come in");
        Play([] { return !IsFading(); }, "the fade did not end");
        double longest = 0;
        // From here the frames count: `longest` is passed on and carries over into the next wait,
        // so the frames between the fade and the fight are included.
        Play([] { return GameManager::IsGameFight(); }, "the fight did not begin", &longest);
        Play([] { return GameManager::IsGameVictory(); }, "the room was not cleared", &longest);
        return longest;
    }

    /// Leaves the cleared room for the first room of that row of the level table.
    void Jump(int levelId) {
        // The row supplies all the switches, and its range's lower end picks the first room. The
        // jump comes last, when they all describe the new level.
        const LevelDataConfigInfo& level = GlobalProparty::levelDataConfig->GetInfo(levelId);
        GameSetting& switches = GlobalProparty::GameSetting();
        switches.isChooseWave = true;
        switches.SceneLevelDataId = level.id;
        switches.SceneLevelGrade = level.fileHeadId;
        switches.SceneLevel = level.levelRange.x;
        switches.EnemyGrade = level.enemyGradeNum;
        LevelManager::Instance().Jump2ChooseLevel(levelId);
    }

private:
    static bool IsFading() { return UIManager::GetDlg<TransitionDlg>()->Object().IsActive(); }

    // Plays with the built-in player until the condition holds, or throws `failure`. Time is kept
    // only when `longest` is given, and the player's thinking stays outside it, while events,
    // simulation and drawing are inside.
    void Play(const std::function<bool()>& until, const char* failure, double* longest = nullptr) {
        for (int frame = 0; !until(); ++frame) {
            if (frame > kRoomPatience) throw std::runtime_error(failure);
            player.Act();
            const double time = Milliseconds([&] {
                window->PollEvents();
                engine.RunFrame(kFrame);
                window->Draw();
            });
            if (longest) *longest = std::max(*longest, time);
        }
    }

    Engine& engine;
    std::unique_ptr<Display> window;
    drive::Player player;
};

/// What the process holds in memory now, unlike `ru_maxrss`, which is the most it ever held.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    // The second field of `statm` is the resident size in pages: 25,600 pages of 4096 bytes are
    // 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

Figures MeasureLoading(const std::filesystem::path& dataFolder) {
    Engine engine(OptionsFor(dataFolder));
    // The first frame belongs to the load, so that work the scene puts off until then is counted
    // too.
    const double sceneLoad = Milliseconds([&] {
        StartGame({.scene = "Game_Zorbit", .skipTutorial = true});
        engine.RunFrame(kFrame);
    });

    std::vector<double> roomLoads;
    for (const std::string& file : Content::Get().List("levels", ".yaml")) {
        if (!file.starts_with("levels/Level_")) continue;
        // Declared outside the timed work, so that the room can be destroyed without the cost
        // being counted.
        SceneObject* room = nullptr;
        roomLoads.push_back(Milliseconds([&] {
            // The asset name is the path without its extension: `levels/Level_1.yaml` becomes
            // `levels/Level_1`. The path scan in the next line counts as part of the load.
            room = &LoadAsset<ObjectTemplate>(file.substr(0, file.rfind('.')))->Instantiate();
            AStarMgr::Instance().SetGraphDataAndScan(*room->Require<SceneGoModel>().AstarBounds);
        }));
        // Destroyed before the next room is loaded, so that rooms do not pile up in the world.
        room->DestroyNow();
    }
    return {{"scene_load_ms", sceneLoad}, {"room_load_ms", Percentile(roomLoads, 50)}};
}

Figures MeasureSimulation(const std::filesystem::path& dataFolder, int enemies) {
    Engine engine(OptionsFor(dataFolder));
    BusyFight fight(engine, enemies);
    std::vector<double> frames(kMeasuredFrames);
    for (double& time : frames) time = fight.Frame([] {});
    return {{"sim_ms_p50", Percentile(frames, 50)}, {"sim_ms_p99", Percentile(frames, 99)}};
}

Figures MeasureDrawing(const std::filesystem::path& dataFolder, int enemies) {
    Engine engine(OptionsFor(dataFolder));
    const std::unique_ptr<Display> window = Display::OpenWindow("Tumbo benchmark", engine.Options().windowSize);
    BusyFight fight(engine, enemies);

    int drawCalls = 0;
    const auto draw = [&] {
        window->PollEvents();
        window->Draw();
        // Keeps the highest count of any frame, the settling ones included.
        drawCalls = std::max(drawCalls, window->DrawCalls());
    };
    // `BusyFight` has settled without drawing; these frames let the drawing path settle as well
    // before times are kept.
    for (int i = 0; i < kSettlingFrames; ++i) fight.Frame(draw);
    std::vector<double> frames(kMeasuredFrames);
    for (double& time : frames) time = fight.Frame(draw);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // `ru_maxrss` is in kilobytes on Linux, hence the division by 1024. As a peak, it covers
    // loading and settling too.
    return {{"frame_ms_p99", Percentile(frames, 99)},
            {"draw_calls", drawCalls},
            {"peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024}};
}

Figures MeasureHitch(const std::filesystem::path& dataFolder) {
    Engine engine(PlainOptionsFor(dataFolder));
    RoomsInWindow rooms(engine);
    // The first room is the arena that the constructor started; each jump then brings in one more.
    double longest = rooms.LongestFrameToClear();
    for (const int level : kHitchLevels) {
        rooms.Jump(level);
        longest = std::max(longest, rooms.LongestFrameToClear());
    }
    return {{"hitch_ms", longest}};
}

// `runs` must be at least `warmUpRuns`, and that at least 1. With 50 and 10, index 9, the state
// after the tenth run, is compared with the state after the fiftieth. The result is negative when
// memory shrank.
Figures MeasureRuns(const std::filesystem::path& dataFolder, int runs, int warmUpRuns) {
    Campaign campaign(dataFolder);
    std::vector<double> resident;
    std::vector<int> objects;
    for (int run = 0; run < runs; ++run) {
        campaign.PlayRun();
        resident.push_back(ResidentMegabytes());
        objects.push_back(campaign.ObjectsOutsidePools());
    }
    return {{"runs_rss_growth_mb", resident.back() - resident.at(warmUpRuns - 1)},
            {"runs_object_growth", objects.back() - objects.at(warmUpRuns - 1)}};
}

}  // namespace bench
