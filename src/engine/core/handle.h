#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace engine {

/// Says whether one particular `Tracked` object is still alive. Eight bytes, freely copied. Main thread only.
class Life {
public:
    bool IsAlive() const { return generations[slot] == generation; }
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;

    static inline std::vector<std::uint32_t> generations{1};  ///< Slot 0 is never alive.
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The base of everything a `Handle` can point to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life Lifetime() const { return life; }

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    Life life;
};

/// Thrown by the use of an empty `Handle` or `Asset`. The engine catches it at the callback boundary and logs an error.
class EmptyHandleError : public std::logic_error {
public:
    EmptyHandleError() : std::logic_error("an empty handle was used") {}
};

[[noreturn]] void ThrowEmptyHandle();

/// A reference that reads as null once its object is destroyed. `T` may be incomplete where the handle is declared.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), life(object ? object->Lifetime() : Life()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return life.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!life.IsAlive() || !object) ThrowEmptyHandle();
        return *object;
    }

private:
    T* object = nullptr;
    Life life;
};

}  // namespace engine
