// Random input must never crash the game, log an error, drive a count below zero or trap the player on a screen.
// TUMBO_MONKEY_MINUTES and TUMBO_MONKEY_SEED turn the short run of CI into a long hunt.

#include <cstdlib>

#include "data/app_data.h"
#include "engine/assets/json.h"
#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace Quorvan {
namespace {

// One row of the test table. The name becomes the suffix of the test's name, and lateSave both
// skips the tutorial and has MakeRich fill the save once the game is up.
struct Trial {
    const char* name;
    bool lateSave;
    int framesPerSecond;
    bool advertsFill;
};

// The fallback serves only when the variable is unset. Text that is not a number reads as 0, and 0
// minutes leaves the main loop nothing to do.
int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class Monkey : public GameTest, public testing::WithParamInterface<Trial> {
protected:
    // Changes the live lists in place, so it must follow Launch. It raises only the props and
    // chapters already listed and adds none.
    void MakeRich() {
        for (PropDataConfigInfo4Save& prop : AppData::Instance().list_propDataNum) prop.num = 50'000;
        for (LevelChapterData& chapter : AppData::Instance().list_chapterLevelInfo) {
            chapter.chapterState = ChapterDifficultyBranch::Easy;
        }
    }

    // The roll runs from 0 to 99, so each bound less the one before it is a percentage: 45 for
    // taps, 15 for raw touches, 10 for keys, and 12 left over for waiting.
    void ActAtRandom() {
        const int roll = random.Int(0, 100);
        if (roll < 45) {
            TapAnyControl();
        } else if (roll < 60) {
            // Fingers 0 to 2 may stay down across later actions. "up" stands twice in the list, so
            // half of these touches lift a finger.
            Do(fmt::format("touch {} {} {} {}", random.Int(0, 3), Pick({"down", "move", "up", "up"}),
                           random.Int(0, options.size.x), random.Int(0, options.size.y)));
        } else if (roll < 70) {
            Do(fmt::format("key {} {}", Pick({"a", "d", "escape"}), Pick({"down", "up"})));
        } else if (roll < 72) {
            Do("focus " + Pick({"lost", "gained"}));
        } else if (roll < 73) {
            Do("clock " + Pick({"60", "7200", "90000", "-90000", "40000000"}));
        } else if (roll < 88) {
            Do(fmt::format("play {}", random.Int(1, 12)));
        } else {
            Wait(random.Float(0, 2));
        }
        // From 0 to 5 frames, so that some actions follow the last one with no frame in between.
        Step(random.Int(0, 6));
    }

    /// False when there is none.
    bool TapAnyControl() {
        std::vector<Node> controls = Do("widgets").At("widgets").items;
        std::erase_if(controls, [](const Node& widget) { return !widget.At("tappable").AsBool(); });
        if (controls.empty()) return false;

        const Node& control = controls[random.Int(0, static_cast<int>(controls.size()))];
        // Otherwise nearly every run would be given up in its first room.
        if (control.At("path").text.ends_with("OnPauseBtnClick") && random.Value() < 0.8f) return true;
        const std::vector<Node>& rect = control.At("rect").items;
        for (const char* phase : {"down", "up"}) {
            // Finger 5 is never used by the random touches, so a tap cannot collide with a finger
            // they still hold. It lands on the middle: a rect of 100, 40, 60, 20 is touched at
            // 130, 50.
            Do(fmt::format("touch 5 {} {} {}", phase, rect[0].AsInt() + rect[2].AsInt() / 2,
                           rect[1].AsInt() + rect[3].AsInt() / 2));
            Step();
        }
        return true;
    }

    /// From wherever the game stands, playing and tapping must lead to the bare menu.
    void ExpectAWayOut() {
        constexpr int kAttempts = 1500;
        // Random actions may have left these fingers and keys held, which would disturb the search
        // for the menu.
        for (int finger = 0; finger < 3; ++finger) Do(fmt::format("touch {} up 0 0", finger));
        for (const char* key : {"a", "d"}) Do(fmt::format("key {} up", key));
        for (int attempt = 0; attempt < kAttempts; ++attempt) {
            const Node state = State();
            const bool covered = !state.At("dialogs").items.empty() || !state.At("advert").IsNull();
            if (state.At("gameState").text == "MainLayer" && !covered) {
                // An accepted tap is the proof that the menu responds. A refused one costs only
                // this attempt, and the search goes on with a random control.
                if (Try("tap Toggle_Fight").At("ok").AsBool()) return;
            } else {
                Do("play 3");
            }
            TapAnyControl();
            Wait(0.2);
        }
        FAIL() << "no way out of " << WriteJson(State());
    }

    std::string Pick(std::initializer_list<const char*> choices) {
        return choices.begin()[random.Int(0, static_cast<int>(choices.size()))];
    }

    // Must stay above the stream, since members are initialised in order of declaration and the
    // stream is built from it.
    const int seed = FromEnvironment("TUMBO_MONKEY_SEED", 1);
    RandomStream random{static_cast<std::uint64_t>(seed)};
};

TEST_P(Monkey, CannotBreakTheGame) {
    constexpr float kSecondsBetweenChecks = 180;
    options.seed = seed;
    options.skipTutorial = GetParam().lateSave;
    options.framesPerSecond = GetParam().framesPerSecond;
    // Doubled braces print as single ones, giving "adverts: {fill: true}" or the same with false.
    options.settingsFile = WriteFile("settings.yaml", fmt::format("adverts: {{fill: {}}}", GetParam().advertsFill));
    Launch();
    if (GetParam().lateSave) MakeRich();

    const float end = static_cast<float>(FromEnvironment("TUMBO_MONKEY_MINUTES", 3)) * 60;
    // FAIL in ExpectAWayOut returns only from that helper, so HasFailure is what ends the test
    // here.
    while (Time::RealNow() < end && !HasFailure()) {
        for (const float until = Time::RealNow() + kSecondsBetweenChecks; Time::RealNow() < until;) {
            ActAtRandom();
            // Looked at after every action, so that a failure stops close to the action that
            // caused it.
            for (const PropDataConfigInfo4Save& prop : AppData::Instance().list_propDataNum)
                ASSERT_GE(prop.num, 0) << prop.id;
        }
        ExpectAWayOut();
    }
}

// Each frame rate is played with a new and a late save, once with adverts filled and once without.
INSTANTIATE_TEST_SUITE_P(
    Trials, Monkey,
    testing::Values(Trial{"NewSaveAt30", false, 30, true}, Trial{"NewSaveAt60WithoutAdverts", false, 60, false},
                    Trial{"NewSaveAt144", false, 144, true}, Trial{"LateSaveAt30WithoutAdverts", true, 30, false},
                    Trial{"LateSaveAt60", true, 60, true}, Trial{"LateSaveAt144WithoutAdverts", true, 144, false}),
    [](const auto& trial) { return trial.param.name; });

}  // namespace
}  // namespace Quorvan
