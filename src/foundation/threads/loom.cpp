#include "foundation/threads/loom.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace RuvAvo {
namespace {

using namespace engine;

constexpr std::chrono::milliseconds kSlotRetryDelay{100};

std::atomic<int> busyWorkers = 0;

/// A worker's failure goes no further than the log, whatever was thrown: nothing above a worker could catch it.
void RunLogged(const Action& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    } catch (const char* text) {
        Log::Error("{}", text);
    } catch (const std::string& text) {
        Log::Error("{}", text);
    } catch (...) {
        Log::Error("A worker action failed with something that is not an error");
    }
}

void FinishWorker() {
    --busyWorkers;
    busyWorkers.notify_all();
}

/// Runs `run (work)` on a thread of its own. Where no thread can be had, for whatever reason (the system's refusal, or
/// no memory for the thread's state), the failure is logged and `unstarted` (when given) is called at once instead.
void StartWorker(Action work, void (*run)(const Action&) = RunLogged, void (*unstarted)() = nullptr) {
    ++busyWorkers;
    try {
        std::thread([work = std::move(work), run] {
            run(work);
            FinishWorker();
        }).detach();
        return;
    } catch (const std::exception& failure) {
        Log::Error("No worker thread could be started: {}", failure.what());
    } catch (...) {
        Log::Error("No worker thread could be started");
    }
    if (unstarted) unstarted();
    FinishWorker();
}

}  // namespace

REGISTER_COMPONENT(Loom, Component);

Loom::~Loom() {
    for (int busy = busyWorkers; busy > 0; busy = busyWorkers) busyWorkers.wait(busy);
    if (_current == this) _current = nullptr;
}

void Loom::Initialize() {
    Instance();
}

Loom* Loom::Instance() {
    if (Loom* current = _current) return current;
    if (!Engine::Get().IsMainThread()) {
        Log::Error("The dispatcher can only be made on the main thread, so nothing was queued or started");
        return nullptr;
    }
    SceneObject::Create("Loom").Add<Loom>();
    return _current;
}

Loom& Loom::Current() {
    Loom* current = Instance();
    if (!current) throw std::logic_error("the dispatcher has not been made on the main thread yet");
    return *current;
}

void Loom::OnCreate() {
    gameTime = Time::Now();
    _current = this;
    if (!Object().Parent()) Scenes::KeepAcrossScenes(Object());
}

void Loom::OnDisable() {
    // While the world closes, workers that are finishing must not find the place empty and make another.
    if (_current == this && !GetWorld().IsClosing()) _current = nullptr;
}

void Loom::QueueOnMainThread(Job taction, std::any tparam, float time) {
    Loom* current = Instance();
    if (!current) return;
    Loom& loom = *current;
    NoDelayedQueueItem item{std::move(taction), std::move(tparam)};
    if (time != 0) {
        const std::lock_guard lock(loom.delayedLock);
        loom._delayed.push_back({std::move(item), loom.gameTime + time});
    } else {
        const std::lock_guard lock(loom.actionsLock);
        loom._actions.push_back(std::move(item));
    }
}

void Loom::QueueOnOtherThread(Job taction, std::any tparam, float time) {
    const auto handOver = [job = std::move(taction)](const std::any& param) {
        StartWorker([job, param] { job(param); });
    };
    QueueOnMainThread(handOver, std::move(tparam), time);
}

void Loom::RunAsync(Action a) {
    // Without the dispatcher, nothing would wait for the worker when the game closes.
    if (!Instance()) return;
    while (!TryTakeSlot()) std::this_thread::sleep_for(kSlotRetryDelay);
    // The action goes to the worker as it is, to run through RunAction there: wrapping it here could fail after the
    // slot was taken.
    StartWorker(std::move(a), RunAction, [] { --numThreads; });
}

bool Loom::TryTakeSlot() {
    for (int running = numThreads; running < maxThreads;) {
        if (numThreads.compare_exchange_weak(running, running + 1)) return true;
    }
    return false;
}

void Loom::RunAction(const Action& action) {
    RunLogged(action);
    --numThreads;
}

void Loom::OnFrame() {
    const float now = gameTime = Time::Now();
    std::vector<NoDelayedQueueItem> batch;
    {
        const std::scoped_lock lock(actionsLock, delayedLock);
        batch.swap(_actions);
        const auto isDue = [now](const DelayedQueueItem& item) { return item.time <= now; };
        std::ranges::copy_if(_delayed, std::back_inserter(batch), isDue);
        std::erase_if(_delayed, isDue);
    }
    for (const NoDelayedQueueItem& item : batch) Guarded([&] { item.action(item.param); });
}

}  // namespace RuvAvo
