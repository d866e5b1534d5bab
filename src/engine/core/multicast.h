#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

using Action = std::function<void()>;

template <class Signature>
class Delegate;

/// A callable that can be compared, so that it can be taken off a list again.
///
/// Made from an object and a method, or from a plain function, it equals any other made from the same. Made from a
/// lambda, it equals only its own copies. One whose object is `Tracked` is skipped by a `Multicast` after that object
/// has died.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* target, Method method) : target(target) {
        Wrap([target, method](Args... args) -> Result { return (target->*method)(args...); });
        Identify(method);
        if constexpr (std::is_base_of_v<Tracked, T>) {
            life = target->Lifetime();
            tracked = true;
        }
    }

    template <class Callable>
    requires(!std::same_as<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
        Delegate(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>) Identify(callable);
        Wrap(std::move(callable));
        if constexpr (!std::is_pointer_v<Callable>) target = function.get();
    }

    explicit operator bool() const { return function && (!tracked || life.IsAlive()); }
    Result operator()(Args... args) const { return (*function)(args...); }
    bool operator==(const Delegate& other) const {
        return target == other.target && identity == other.identity && life == other.life;
    }

private:
    using Function = std::function<Result(Args...)>;

    void Wrap(Function body) { function = std::make_shared<Function>(std::move(body)); }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof identity);
        std::memcpy(identity.data(), &pointer, sizeof pointer);
    }

    std::shared_ptr<Function> function;
    const void* target = nullptr;
    std::array<std::uintptr_t, 2> identity{};
    Life life;
    bool tracked = false;
};

/// An ordered list of handlers, called as one. Duplicates run twice. A call runs the list as it stood when the call
/// began, so handlers may add and remove handlers, or destroy the list's owner.
template <class... Args>
class Multicast {
public:
    using Listener = Delegate<void(Args...)>;

    /// Returns the listener, which is the only way to remove a lambda.
    Listener Add(Listener listener) {
        Edit().push_back(listener);
        return listener;
    }
    template <class T, class Method>
    void Add(T* target, Method method) {
        Add(Listener(target, method));
    }

    /// Removes the most recently added copy, if there is one.
    void Remove(const Listener& listener) {
        List& list = Edit();
        const auto found = std::find(list.rbegin(), list.rend(), listener);
        if (found != list.rend()) list.erase(std::next(found).base());
    }
    template <class T, class Method>
    void Remove(T* target, Method method) {
        Remove(Listener(target, method));
    }

    void Clear() { listeners.reset(); }
    /// Empties the list and hands back what it held, in order. A call that is running goes on over the old list.
    std::vector<Listener> Take() {
        std::vector<Listener> taken = listeners ? *listeners : std::vector<Listener>();
        listeners.reset();
        return taken;
    }
    bool Empty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const {
        const std::shared_ptr<List> snapshot = listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener) listener(args...);
        }
    }

private:
    using List = std::vector<Listener>;

    /// The list to change: a copy when a call is running over it, and without the listeners of dead objects.
    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
        std::erase_if(*listeners, [](const Listener& listener) { return !listener; });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

}  // namespace engine
