/*
 * Runs the game under text commands. Execute takes the command's name from a line, finds its
 * handler in a table and returns the answer the handler filled in, or the error it threw. Handlers
 * advance the game through RunFrames alone, in steps of frameSeconds, so a command decides how
 * much game time passes. Log lines and service calls gather in between and are handed over by the
 * log and services commands, which empty their lists.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

#include "app/application.h"
#include "data/app_data.h"
#include "data/config_manager.h"
#include "drive/arguments.h"
#include "drive/game_state.h"
#include "drive/player/player.h"
#include "drive/widgets.h"
#include "engine/assets/json.h"
#include "engine/platform/display.h"
#include "engine/platform/input.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/screen.h"
#include "engine/platform/service_log.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace drive {
namespace {

using namespace engine;

EngineOptions EngineOptionsFor(const DriveOptions& drive) {
    EngineOptions options = Quorvan::EngineOptionsFor(drive);
    options.contentFolders.insert(options.contentFolders.begin(), drive.extraContent.begin(), drive.extraContent.end());
    options.seed = drive.seed;
    options.windowSize = drive.size;
    options.virtualClock = DateTime::Parse(drive.now);
    if (!options.virtualClock) throw std::runtime_error("--now: expected \"yyyy-MM-dd HH:mm:ss\"");
    return options;
}

const char* LevelName(LogLevel level) {
    if (level == LogLevel::Debug) return "debug";
    return level == LogLevel::Warning ? "warning" : "error";
}

}  // namespace

Driver::LogTap::LogTap(Log::Listener listener) : next(std::move(listener)) {
    Log::SetListener([this](LogLevel level, std::string_view text, std::string_view context) {
        // The next listener is called before the lock is taken: the mutex is not recursive, so a
        // listener that logged in turn would otherwise block on it.
        if (next) next(level, text, context);
        const std::lock_guard lock(mutex);
        lines.push_back({level, std::string(text), std::string(context)});
        if (level == LogLevel::Error) ++errorCount;
    });
}

Driver::LogTap::~LogTap() {
    // The lambda holds this, so it must not stay installed after the tap is gone.
    Log::SetListener(next);
}

Node Driver::LogTap::TakeLines() {
    const std::lock_guard lock(mutex);
    Node list = Node::Make(Node::Kind::List);
    // The exchange empties the list, so a line is reported once. errorCount is left alone and
    // keeps the total for the state command.
    for (const auto& [level, text, context] : std::exchange(lines, {})) {
        Node& line = list.items.emplace_back();
        line.Set("level", Encode(LevelName(level)));
        line.Set("text", Encode(text));
        if (!context.empty()) line.Set("context", Encode(context));
    }
    return list;
}

int Driver::LogTap::ErrorCount() {
    const std::lock_guard lock(mutex);
    return errorCount;
}

Driver::Driver(const DriveOptions& options)
    : frameSeconds(1.f / static_cast<float>(options.framesPerSecond)),
      log(options.logListener),
      engine(EngineOptionsFor(options)),
      player(std::make_unique<Player>()) {
    ServiceLog::Get().onCall.Add([this](const ServiceCall& call) {
        Node& entry = serviceCalls.emplace_back();
        entry.Set("service", Encode(call.service));
        entry.Set("name", Encode(call.name));
        entry.Set("args", call.args.IsNull() ? Node::Make(Node::Kind::Map) : call.args);
    });
    // The game starts after the callback is in place, so that service calls made on starting are
    // recorded too.
    Quorvan::StartGame(options);
}

// Defined here because deleting through unique_ptr needs the complete Player class.
Driver::~Driver() = default;

Node Driver::Execute(const std::string& line) {
    using Command = void (Driver::*)(Arguments&, Node&);
    static const std::map<std::string, Command> kCommands{
        {"step", &Driver::Step},   {"tap", &Driver::Tap},      {"play", &Driver::Play},
        {"door", &Driver::Door},   {"save", &Driver::Save},    {"widgets", &Driver::Widgets},
        {"wait", &Driver::Wait},   {"touch", &Driver::Touch},  {"key", &Driver::Key},
        {"type", &Driver::Type},   {"focus", &Driver::Focus},  {"clock", &Driver::Clock},
        {"state", &Driver::State}, {"log", &Driver::LogLines}, {"services", &Driver::Services},
        {"shot", &Driver::Shot},   {"quit", &Driver::Quit}};

    Node answer;
    answer.Set("ok", Encode(true));
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::runtime_error("unknown command '" + name + "'");
        // After a quit every known command is refused, including state; an unknown name is still
        // reported as unknown.
        if (hasQuit) throw std::runtime_error("the game has quit");
        (this->*command->second)(arguments, answer);
    } catch (const std::exception& failure) {
        // Whatever the handler had filled in is dropped, so a failure carries only ok and error.
        answer = {};
        answer.Set("ok", Encode(false));
        answer.Set("error", Encode(failure.what()));
    }
    return answer;
}

void Driver::RunFrames(long long count) {
    // A quit signal ends the loop quietly. A quit requested in the game throws, which abandons the
    // rest of the command, such as the frames a play had left.
    for (long long i = 0; i < count && !QuitSignals::Received(); ++i) {
        engine.RunFrame(frameSeconds);
        if (engine.QuitRequested()) {
            engine.Quit();
            hasQuit = true;
            throw std::runtime_error("the game has quit");
        }
    }
}

void Driver::Step(Arguments& arguments, Node&) {
    const int frames = arguments.Integer();
    if (frames < 0) throw std::runtime_error("a count cannot be negative");
    RunFrames(frames);
}

void Driver::Wait(Arguments& arguments, Node&) {
    // Rounding matters: at 60 frames a second frameSeconds is a float slightly above 1/60, so 0.5
    // seconds gives about 29.999998 and truncation would lose the thirtieth frame.
    RunFrames(std::llround(arguments.Seconds() / frameSeconds));
}

void Driver::Tap(Arguments& arguments, Node&) {
    constexpr int kTappingFinger = 901;
    const Vec2 point = Screen::Get().FromWindow(FindTapPoint(arguments.Rest()));
    // Press and release get a frame each, so the game can see them apart. A tap therefore takes
    // two frames.
    for (const auto phase : {TouchEvent::Phase::Down, TouchEvent::Phase::Up}) {
        Input::Get().PushTouch({kTappingFinger, phase, point});
        RunFrames(1);
    }
}

void Driver::Play(Arguments& arguments, Node& answer) {
    const long long limit = std::llround(arguments.Seconds() / frameSeconds);
    long long frames = 0;
    for (; frames < limit && !Player::IsInterrupted(); ++frames) {
        player->Act();
        RunFrames(1);
    }
    // Reached both when the time is up and when play was interrupted. The seconds in the answer
    // come from the frames counted, so an interrupted play reports less than was asked.
    player->LetGo();
    answer.Set("seconds", Encode(static_cast<float>(frames) * frameSeconds));
}

void Driver::Door(Arguments& arguments, Node&) {
    player->senses.preferredDoor = std::max(arguments.Integer(), 0);
}

// The record is made from the game scene's tables, so there is none before that scene.
void Driver::Save(Arguments&, Node& answer) {
    answer.Set("record", Quorvan::ConfigManager::Existing() ? ParseJson(Quorvan::AppData::Instance().Json()) : Node());
}

void Driver::Widgets(Arguments&, Node& answer) {
    answer.Set("widgets", DescribeWidgets());
}

void Driver::Touch(Arguments& arguments, Node&) {
    using enum TouchEvent::Phase;
    const int finger = arguments.Integer();
    const std::string phase = arguments.OneOf({"down", "move", "up"});
    // Braces guarantee evaluation from left to right, so the numbers are read in the order
    // written; the arguments of an ordinary call have no such order.
    const Vec2 pixel{arguments.Number(), arguments.Number()};
    Input::Get().PushTouch({finger,
                            phase == "down"   ? Down
                            : phase == "move" ? Move
                                              : Up,
                            Screen::Get().FromWindow(pixel)});
}

void Driver::Key(Arguments& arguments, Node&) {
    std::string name = arguments.Word();
    if (!Input::IsKeyName(name)) throw std::runtime_error(fmt::format("there is no key named '{}'", name));
    // Lowered after the check so that A and a press the same key. tolower is undefined for most
    // negative values, hence the cast.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    Input::Get().PushKey(name, arguments.OneOf({"down", "up"}) == "down");
}

void Driver::Type(Arguments& arguments, Node&) {
    Input::Get().PushText(arguments.Rest());
}

void Driver::Focus(Arguments& arguments, Node&) {
    engine.SetFocus(arguments.OneOf({"lost", "gained"}) == "gained");
}

void Driver::Clock(Arguments& arguments, Node&) {
    // Read with Number rather than Seconds, so a negative shift is accepted.
    engine.ShiftWallClock(arguments.Number());
}

void Driver::State(Arguments&, Node& answer) {
    World& world = engine.MainWorld();
    answer.Set("scene", Encode(Scenes::ActiveName()));
    answer.Set("frame", Encode(engine.FrameCount()));
    answer.Set("timeScale", Encode(world.clock.scale));
    DescribeGame(answer);
    answer.Set("objects", Encode(world.ObjectCount()));
    answer.Set("errors", Encode(log.ErrorCount()));
}

void Driver::LogLines(Arguments&, Node& answer) {
    answer.Set("lines", log.TakeLines());
}

void Driver::Services(Arguments&, Node& answer) {
    answer.Set("calls", Encode(std::exchange(serviceCalls, {})));
}

void Driver::Shot(Arguments& arguments, Node&) {
    // Opened by the first shot and kept for later ones, so a run without shots opens none.
    if (!display) display = Display::OpenOffscreen();
    display->SaveScreenshot(arguments.Rest());
}

void Driver::Quit(Arguments&, Node&) {
    engine.Quit();
    // This command still answers ok; the flag makes Execute refuse the next one.
    hasQuit = true;
}

}  // namespace drive
