#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <mutex>

#include "foundation/game.h"

namespace RuvAvo {

/// Lets work hop between threads. It makes itself on first use on the main thread, as scene objects live there; a first
/// use from another thread is refused with an error line. Once it exists any thread may queue.
class Loom : public engine::Component {
public:
    using Job = std::function<void(const std::any&)>;

    static inline int maxThreads = 8;  ///< The most `RunAsync` actions that run at once.

    /// Throws when there is no instance and the caller is not on the main thread.
    static Loom& Current();
    static void Initialize();

    /// Runs the action in the next frame, or in the first once `time` scaled seconds have passed.
    static void QueueOnMainThread(Job taction, std::any tparam, float time = 0);
    /// Hands the action to a worker thread at that moment.
    static void QueueOnOtherThread(Job taction, std::any tparam, float time = 0);
    /// Runs the action on a worker thread, first waiting for one of the slots. A failure of any kind is logged and
    /// frees the slot.
    static void RunAsync(engine::Action a);

    /// Waits for the workers, which may still be using the game.
    ~Loom() override;

private:
    struct NoDelayedQueueItem {
        Job action;
        std::any param;
    };
    struct DelayedQueueItem : NoDelayedQueueItem {
        float time = 0;  ///< The game time at which it is due.
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    /// The instance, made first when the caller is on the main thread; null, with an error line, otherwise.
    static Loom* Instance();
    static bool TryTakeSlot();
    /// A worker's run of a `RunAsync` action: a failure is logged with its own text, and the slot is freed either way.
    static void RunAction(const engine::Action& action);

    static inline std::atomic<int> numThreads = 0;
    static inline std::atomic<Loom*> _current = nullptr;

    std::atomic<float> gameTime = 0;  ///< As of the last frame, for the threads that cannot ask the engine.
    std::mutex actionsLock;
    std::vector<NoDelayedQueueItem> _actions;
    std::mutex delayedLock;
    std::vector<DelayedQueueItem> _delayed;
};

}  // namespace RuvAvo
