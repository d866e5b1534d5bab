#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "foundation/events/event_ids.h"
#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"
#include "foundation/utils/enum_extension.h"

namespace Quorvan {

/// The type in which an event carries a `T`: any text as a string, and an object or its handle as a pointer.
template <class T>
struct EventValue {
    using Type = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
};
template <class T>
struct EventValue<Handle<T>> {
    using Type = T*;
};
template <class T>
using EventValueOf = typename EventValue<std::decay_t<T>>::Type;

/// The event bus. An event is a group and an id; its first handler fixes its argument types, which a trigger must match
/// exactly (0.5f for a float, and no pointer to a derived class). Handlers run in the order added, duplicates included.
///
///     EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, this, &Hearts::Refresh);
///     EventManager::TriggerEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, 9, 12);
class EventManager : public SceneSingleton<EventManager> {
public:
    static constexpr int kHookOrder = HookOrder::kEventManager;

    /// A handler with a result; the result's type comes first.
    template <class Result, class... Args>
    using CallBackR = Delegate<Result(Args...)>;
    template <class... Args>
    using CallBack = CallBackR<void, Args...>;

    /// A handler of other argument types than the event's is refused, with an error line.
    template <class Result, class... Args>
    static void AddEvent(EventDicKey key, IntId _eventId, const CallBackR<Result, Args...>& callBack) {
        Edit(key, _eventId, callBack, [&](auto& list) { list.push_back(callBack); });
    }
    template <class T, class Method>
    static void AddEvent(EventDicKey key, IntId _eventId, T* target, Method method) {
        AddEvent(key, _eventId, Bind(target, method));
    }

    /// Removes the most recently added copy. Harmless once the bus itself has gone.
    template <class Result, class... Args>
    static void DelEvent(EventDicKey key, IntId _eventId, const CallBackR<Result, Args...>& callBack) {
        if (!Existing()) return;
        Edit(key, _eventId, callBack, [&](auto& list) {
            const auto found = std::find(list.rbegin(), list.rend(), callBack);
            if (found != list.rend()) list.erase(std::next(found).base());
        });
    }
    template <class T, class Method>
    static void DelEvent(EventDicKey key, IntId _eventId, T* target, Method method) {
        DelEvent(key, _eventId, Bind(target, method));
    }

    /// Runs the handlers as they stand now, and gives the last one's result. An event that nobody ever listened to is
    /// silent; one whose handlers have all gone, or take other arguments, logs a warning.
    template <class Result = void, class... Args>
    static Result TriggerEvent(EventDicKey key, IntId _eventId, const Args&... args) {
        return Run<Result, EventValueOf<const Args>...>(key, _eventId, EventValueOf<const Args>(args)...);
    }

    /// True once anyone has added or removed a handler of the event, even if none is left.
    static bool CheckEventIsExist(EventDicKey _key, IntId _eventId);

    /// Makes the event's slot if need be, and says whether it takes a handler of this type.
    template <class Signature>
    static bool InitAndCheckDelegate(EventDicKey key, IntId _eventId, const Delegate<Signature>&) {
        return Accepts(SlotOf(key, _eventId), typeid(Signature));
    }

    /// Drops every handler of the event.
    static bool CheckDelDelegate(EventDicKey key, IntId _eventId);

private:
    /// A list is never changed, only replaced, so a trigger can go on with the one it began with.
    struct Slot {
        const std::type_info* signature = nullptr;
        std::shared_ptr<const void> handlers;  ///< A vector of delegates of that signature; null when there are none.
    };

    static Slot& SlotOf(EventDicKey key, IntId eventId);
    static bool Accepts(const Slot& slot, const std::type_info& signature);
    static std::shared_ptr<const void> HandlersToRun(EventDicKey key, IntId eventId, const std::type_info& signature);

    template <class T, class Owner, class Result, class... Args>
    static CallBackR<Result, EventValueOf<Args>...> Bind(T* target, Result (Owner::*method)(Args...)) {
        return {target, method};
    }
    template <class T, class Owner, class Result, class... Args>
    static CallBackR<Result, EventValueOf<Args>...> Bind(T* target, Result (Owner::*method)(Args...) const) {
        return {target, method};
    }

    template <class Signature, class Change>
    static void Edit(EventDicKey key, IntId eventId, const Delegate<Signature>& callBack, const Change& change) {
        using List = std::vector<Delegate<Signature>>;
        if (!InitAndCheckDelegate(key, eventId, callBack)) return;
        Slot& slot = SlotOf(key, eventId);
        List list = slot.handlers ? *std::static_pointer_cast<const List>(slot.handlers) : List();
        change(list);
        slot = list.empty() ? Slot() : Slot{&typeid(Signature), std::make_shared<const List>(std::move(list))};
    }

    template <class Result, class... Args>
    static Result Run(EventDicKey key, IntId eventId, const Args&... args) {
        using List = std::vector<CallBackR<Result, Args...>>;
        const auto list = std::static_pointer_cast<const List>(HandlersToRun(key, eventId, typeid(Result(Args...))));
        if (!list) return Result();
        if constexpr (std::is_void_v<Result>) {
            for (const auto& handler : *list) {
                if (handler) handler(args...);
            }
        } else {
            Result last{};
            for (const auto& handler : *list) {
                if (handler) last = handler(args...);
            }
            return last;
        }
    }

    std::map<EventDicKey, std::map<int, Slot>> eventDics;
};

}  // namespace Quorvan
