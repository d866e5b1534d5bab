#include "measurements.h"

#include <sys/resource.h>

#include <chrono>

#include "app/application.h"
#include "drive/player/player.h"
#include "engine/assets/decode.h"
#include "engine/platform/device.h"
#include "engine/platform/display.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "foundation/state/game_manager.h"
#include "gameplay/enemies/a_star_mgr.h"
#include "gameplay/enemies/enemy_creator_item.h"
#include "gameplay/enemies/enemy_manager.h"
#include "gameplay/hero/player_manager.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/skills/tco_go_skill_mgr.h"

namespace bench {
namespace {

using namespace Quorvan;

constexpr float kFrame = 1.f / 60;
constexpr int kMeasuredFrames = 1800;
constexpr int kSettlingFrames = 300;
constexpr int kPatience = 6000;
constexpr int kEndless = 100'000'000;

template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(static_cast<double>(samples.size() - 1) * percent / 100));
}

EngineOptions OptionsFor(const std::filesystem::path& dataFolder) {
    EngineOptions options = EngineOptionsFor({.dataFolder = dataFolder});
    options.contentFolders.insert(options.contentFolders.begin(),
                                  Device::ProgramFolder().parent_path() / "bench/content");
    options.virtualClock = DateTime::Parse("2030-01-01 12:00:00");
    return options;
}

/// The built-in player, with all four skill objects, against a crowd that is kept at strength. Neither side can lose.
class BusyFight {
public:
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
        for (EnemyCreatorItem* spawner : spawners) spawner->maxLimitNum = enemies / static_cast<int>(spawners.size());
        RunUntil([enemies] { return std::ssize(EnemyManager::Instance().list_EnemyItems) >= enemies; });
        for (int i = 0; i < kSettlingFrames; ++i) Frame([] {});
    }

    /// The time of one frame and of `draw` after it. The player's own thinking is not counted.
    double Frame(const Action& draw) {
        PlayerManager::Instance().mHpNow = PlayerManager::Instance().HpMax;
        player.Act();
        return Milliseconds([&] {
            engine.RunFrame(kFrame);
            draw();
        });
    }

private:
    void RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; !condition(); ++frame) {
            if (frame > kPatience) throw std::runtime_error("the busy fight did not get going");
            engine.RunFrame(kFrame);
        }
    }

    Engine& engine;
    drive::Player player;
};

}  // namespace

Figures MeasureLoading(const std::filesystem::path& dataFolder) {
    Engine engine(OptionsFor(dataFolder));
    const double sceneLoad = Milliseconds([&] {
        StartGame({.scene = "Game_Zorbit", .skipTutorial = true});
        engine.RunFrame(kFrame);
    });

    std::vector<double> roomLoads;
    for (const std::string& file : Content::Get().List("levels", ".yaml")) {
        if (!file.starts_with("levels/Level_")) continue;
        SceneObject* room = nullptr;
        roomLoads.push_back(Milliseconds([&] {
            room = &LoadAsset<ObjectTemplate>(file.substr(0, file.rfind('.')))->Instantiate();
            AStarMgr::Instance().SetGraphDataAndScan(*room->Require<SceneGoModel>().AstarBounds);
        }));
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
        drawCalls = std::max(drawCalls, window->DrawCalls());
    };
    for (int i = 0; i < kSettlingFrames; ++i) fight.Frame(draw);
    std::vector<double> frames(kMeasuredFrames);
    for (double& time : frames) time = fight.Frame(draw);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {{"frame_ms_p99", Percentile(frames, 99)},
            {"draw_calls", drawCalls},
            {"peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024}};
}

}  // namespace bench
