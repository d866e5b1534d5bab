#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

/// Makes pictures on a thread of its own, one at a time in the order asked, so that a frame need not wait for one.
/// A job must own everything it reads. Its result, or nothing when it failed, waits until the owner takes it.
class PictureMaker {
public:
    using Job = std::function<std::optional<Bitmap>()>;
    using Made = std::pair<std::uint64_t, std::optional<Bitmap>>;

    PictureMaker();
    PictureMaker(const PictureMaker&) = delete;
    /// Waits for the job that is running, and drops the rest.
    ~PictureMaker();

    /// Does nothing while a job of that key is waiting or running.
    void Start(std::uint64_t key, Job job);
    bool IsMaking(std::uint64_t key) const { return keys.contains(key); }
    /// What has been made since the last call.
    std::vector<Made> TakeFinished();

private:
    void Work(const std::stop_token& stop);

    std::unordered_set<std::uint64_t> keys;  ///< Of the owner's thread: waiting, running or finished and not taken.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<std::pair<std::uint64_t, Job>> waiting;
    std::vector<Made> finished;
    std::jthread worker;  ///< Last, so that it stops before the rest goes.
};

}  // namespace engine
