#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// What a class offers to be kept in an `ObjectPool`.
class Recyclable {
public:
    virtual ~Recyclable() = default;

    virtual void OnRecycled() = 0;  ///< Runs as the object goes back to its pool.
    virtual bool IsRecycled() const = 0;
    virtual void SetRecycled(bool recycled) = 0;
};

/// Keeps small objects of one class for reuse. Any thread may call it.
template <class T>
class ObjectPool {
public:
    static ObjectPool& Shared() {
        static ObjectPool pool;
        return pool;
    }

    /// The object returned last, or a new one.
    std::shared_ptr<T> Take() {
        const std::lock_guard lock(mutex);
        if (idle.empty()) return std::make_shared<T>();
        std::shared_ptr<T> object = std::move(idle.back());
        idle.pop_back();
        object->SetRecycled(false);
        return object;
    }

    /// Returning an object twice is harmless.
    void Return(std::shared_ptr<T> object) {
        if (!object || object->IsRecycled()) return;
        object->SetRecycled(true);
        object->OnRecycled();
        const std::lock_guard lock(mutex);
        idle.push_back(std::move(object));
    }

private:
    std::mutex mutex;
    std::vector<std::shared_ptr<T>> idle;
};

}  // namespace engine
