#include "engine/platform/main_loop.h"

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

volatile std::sig_atomic_t quitSignalled = 0;

/// Without SA_RESTART, so that a blocking read returns and its caller sees the signal. A hang-up is what a closing
/// terminal or a logout sends.
void HandleQuitSignalsWith(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

/// Frames that come on time count as exactly one period, so that the scheduler's jitter does not show as judder.
float Smoothed(float elapsed, float period) {
    constexpr float kTolerance = 0.2f;
    return std::abs(elapsed - period) < period * kTolerance ? period : elapsed;
}

void RunFrames(Engine& engine, Display& display) {
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!engine.QuitRequested() && !QuitSignals::Received()) {
        const Seconds period(1.f / static_cast<float>(engine.TargetFrameRate()));
        const Clock::time_point now = Clock::now();
        display.PollEvents();
        engine.RunFrame(Smoothed(Seconds(now - previous).count(), period.count()));
        display.Draw();
        if (engine.FrameCount() == 1) Log::Debug("first frame shown");

        // Preparing pictures under black would otherwise show as a jump in whatever moves next, the fade first.
        previous = now + std::chrono::duration_cast<Clock::duration>(
                             std::chrono::duration<double>(display.TakePreparingSeconds()));
        due = std::max(due + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
        std::this_thread::sleep_until(due);
    }
}

}  // namespace

QuitSignals::QuitSignals() {
    quitSignalled = 0;
    HandleQuitSignalsWith([](int) { quitSignalled = 1; });
}

QuitSignals::~QuitSignals() {
    HandleQuitSignalsWith(SIG_DFL);
}

bool QuitSignals::Received() {
    return quitSignalled != 0;
}

void RunUntilQuit(Display& display) {
    Engine& engine = Engine::Get();
    try {
        RunFrames(engine, display);
    } catch (const std::exception&) {
        engine.Quit();  // A display that fails must not cost the player his progress.
        throw;
    }
    engine.Quit();
}

}  // namespace engine
