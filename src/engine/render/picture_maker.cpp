/*
 * Runs jobs on one worker thread and hands the results back to the owner. The mutex guards the
 * waiting and finished lists, while the set of keys belongs to the owner's thread and needs no
 * lock.
 */
#include "engine/render/picture_maker.h"

namespace engine {

PictureMaker::PictureMaker() : worker([this](const std::stop_token& stop) { Work(stop); }) {}

PictureMaker::~PictureMaker() {
    {
        // Emptied before the stop, so that the worker, once its job is done, finds nothing more to make.
        const std::scoped_lock lock(mutex);
        waiting.clear();
    }
    worker.request_stop();
    // The worker is joined when its member is destroyed, after this body.
    wake.notify_all();
}

void PictureMaker::Start(std::uint64_t key, Job job) {
    if (!keys.insert(key).second) return;
    {
        const std::scoped_lock lock(mutex);
        waiting.emplace_back(key, std::move(job));
    }
    wake.notify_one();
}

std::vector<PictureMaker::Made> PictureMaker::TakeFinished() {
    std::vector<Made> taken;
    {
        const std::scoped_lock lock(mutex);
        taken.swap(finished);
    }
    // Only now may a key be started again, even if its job failed.
    for (const Made& made : taken) keys.erase(made.first);
    return taken;
}

void PictureMaker::Work(const std::stop_token& stop) {
    while (true) {
        std::pair<std::uint64_t, Job> next;
        {
            std::unique_lock lock(mutex);
            // Returns false only when a stop is requested and nothing waits; with jobs left it
            // would go on working.
            if (!wake.wait(lock, stop, [&] { return !waiting.empty(); })) return;
            next = std::move(waiting.front());
            waiting.pop_front();
        }
        // Runs without the lock, so the owner can start and take pictures meanwhile.
        std::optional<Bitmap> picture = next.second();
        const std::scoped_lock lock(mutex);
        finished.emplace_back(next.first, std::move(picture));
    }
}

}  // namespace engine
