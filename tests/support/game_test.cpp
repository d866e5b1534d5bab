/*
 * Gives tests one set of commands for the game, whether it runs inside the test through a driver
 * or as a separate process that answers each command with a line of JSON. Try returns the answer
 * as it is, Do throws if the command failed, and the other helpers build on these two. The log of
 * a separate process is fetched after each command, so that its messages reach Hear just as the
 * driver's listener delivers them.
 */
#include "support/game_test.h"

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/platform/device.h"

using namespace engine;

GameTest::GameTest() {
    options.scene = "Game_Zorbit";
    options.skipTutorial = true;
    options.dataFolder = Scratch() / "data";
    options.extraContent = {Scratch() / "content", Device::ProgramFolder().parent_path() / "tests/content"};
    options.logListener = [this](LogLevel level, std::string_view text, std::string_view context) {
        Hear(level, text, context);
    };
}

GameTest::~GameTest() {
    // An exception must not leave a destructor, so a failed quit is turned into a test failure.
    try {
        Quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
}

void GameTest::Launch() {
    static bool launched = false;
    // The flag is set before anything starts, so a launch that fails also uses up the one allowed.
    if (std::exchange(launched, true)) throw std::logic_error("the game can be launched only once inside a process");
    Quit();
    driver = std::make_unique<drive::Driver>(options);
}

void GameTest::Launch(const std::string& scene) {
    options.scene = scene;
    Launch();
}

void GameTest::LaunchProcess() {
    Quit();
    std::vector<std::string> command{ChildProcess::Program("tumbo-drive"),
                                     "--data-dir=" + options.dataFolder.string(),
                                     "--scene=" + options.scene,
                                     "--now=" + options.now,
                                     fmt::format("--seed={}", options.seed),
                                     fmt::format("--size={}x{}", options.size.x, options.size.y),
                                     fmt::format("--fps={}", options.framesPerSecond)};
    if (!options.settingsFile.empty()) command.push_back("--settings=" + options.settingsFile.string());
    if (options.dev) command.emplace_back("--dev");
    if (options.skipTutorial) command.emplace_back("--skip-tutorial");
    process = std::make_unique<ChildProcess>(command);
    CollectProcessLog();
}

void GameTest::Quit() {
    if (driver && !driver->HasQuit()) Do("quit");
    driver.reset();
    // `process` is already empty while waiting, so a failure here cannot make a later Quit wait
    // for it again.
    if (const auto ending = std::exchange(process, nullptr)) {
        EXPECT_EQ(ending->Wait(), 0);
    }
}

Node GameTest::Try(const std::string& command) {
    if (driver) return driver->Execute(command);
    if (!process) throw std::logic_error("the game has not been launched");

    process->WriteLine(command);
    const std::optional<std::string> line = process->ReadLine();
    if (!line) throw std::runtime_error("the game stopped during '" + command + "'");
    Node answer = ParseJson(*line);
    // Collecting the log itself sends "log" through Try, so without the first exception this would
    // never end. After "quit" the process is on its way out and is not asked again.
    if (command != "log" && command != "quit") CollectProcessLog();
    return answer;
}

void GameTest::CollectProcessLog() {
    const Node answer = Try("log");
    for (const Node& line : answer.At("lines").items) {
        const Node* context = line.Find("context");
        Hear(line.At("level").text == "error" ? LogLevel::Error : LogLevel::Debug, line.At("text").text,
             context ? context->text : "");
    }
}

Node GameTest::Do(const std::string& command) {
    Node answer = Try(command);
    if (!answer.At("ok").AsBool()) throw std::runtime_error("'" + command + "' failed: " + answer.At("error").text);
    return answer;
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double seconds) {
    for (int frame = 0; !condition(); ++frame) {
        // With 10 seconds at 60 frames per second, it gives up when frame 601 begins and the
        // condition still does not hold. The state goes into the message to show where the game
        // was stuck.
        if (frame > seconds * options.framesPerSecond)
            throw std::runtime_error("waited in vain: " + WriteJson(State()));
        Step();
    }
}

void GameTest::TapWhenReady(const std::string& name, double seconds) {
    for (int frame = 0; frame < seconds * options.framesPerSecond; ++frame) {
        if (Try("tap " + name).At("ok").AsBool()) return;
        Step();
    }
    // One last try, through Do this time, so that a tap that still fails throws with the game's
    // own reason.
    Tap(name);
}

bool GameTest::HasDialog(const std::string& name) {
    const Node state = State();
    return std::ranges::count(state.At("dialogs").items, name, &Node::text) > 0;
}

bool GameTest::Shows(const std::string& part) {
    const Node answer = Do("widgets");
    return std::ranges::any_of(answer.At("widgets").items, [&](const Node& widget) {
        return widget.At("text").text.find(part) != std::string::npos;
    });
}
