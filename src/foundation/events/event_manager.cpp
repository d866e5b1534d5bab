/*
 * Finds and makes event slots and compares handler types for the templates in the header. Lists
 * are stored as pointers to void, so these comparisons are what make it valid to cast a list back
 * to its real type.
 */
#include "foundation/events/event_manager.h"

#include <boost/core/demangle.hpp>

#include "engine/core/log.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(EventManager, SceneSingletonBase);

bool EventManager::CheckEventIsExist(EventDicKey _key, IntId _eventId) {
    const auto& groups = Instance().eventDics;
    const auto group = groups.find(_key);
    return group != groups.end() && group->second.contains(_eventId.value);
}

bool EventManager::CheckDelDelegate(EventDicKey key, IntId _eventId) {
    // This clears the signature too, so the next handler may bring other argument types.
    SlotOf(key, _eventId) = {};
    return true;
}

EventManager::Slot& EventManager::SlotOf(EventDicKey key, IntId eventId) {
    return Instance().eventDics[key][eventId.value];
}

bool EventManager::Accepts(const Slot& slot, const std::type_info& signature) {
    // An empty slot has a null signature, so the handlers must be tested first.
    if (!slot.handlers || *slot.signature == signature) return true;
    Log::Error("callBack type is error: type is {}", boost::core::demangle(slot.signature->name()));
    return false;
}

std::shared_ptr<const void> EventManager::HandlersToRun(EventDicKey key, IntId eventId,
                                                        const std::type_info& signature) {
    // SlotOf would create a missing slot, so existence is checked first and a trigger adds nothing
    // to the map.
    if (!Existing() || !CheckEventIsExist(key, eventId)) return nullptr;
    const Slot& slot = SlotOf(key, eventId);
    // The returned copy shares ownership, keeping the list alive while handlers add or remove
    // others.
    if (slot.handlers && *slot.signature == signature) return slot.handlers;
    Log::Warning("this event list is null:{} _eventId{}", EnumName(key), eventId.value);
    return nullptr;
}

}  // namespace Quorvan
