#include "foundation/threads/loom.h"

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace RuvAvo {
namespace {

using namespace engine;

constexpr std::chrono::milliseconds kSlotRetryDelay{100};

std::atomic<int> busyWorkers = 0;

void RunLogged(const Action& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

void StartWorker(Action work) {
    ++busyWorkers;
    std::thread([work = std::move(work)] {
        RunLogged(work);
        --busyWorkers;
        busyWorkers.notify_all();
    }).detach();
}

}  // namespace

REGISTER_COMPONENT(Loom, Component);

Loom::~Loom() {
    for (int busy = busyWorkers; busy > 0; busy = busyWorkers) busyWorkers.wait(busy);
    if (_current == this) _current = nullptr;
}

void Loom::Initialize() {
    if (!_current) SceneObject::Create("Loom").Add<Loom>();
}

Loom& Loom::Current() {
    Initialize();
    return *_current;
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
    Loom& loom = Current();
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
    Initialize();
    while (!TryTakeSlot()) std::this_thread::sleep_for(kSlotRetryDelay);
    StartWorker([action = std::move(a)] { RunAction(action); });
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
