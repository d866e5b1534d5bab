/*
 * Adds up frame time until `restoryTime`, then stops and, unless the automatic end is off, calls
 * `TimeEndFunc`, which destroys the object by default.
 */
#include "screens/run/auto_restory.h"

#include "engine/scene/register_component.h"
#include "foundation/time/date_time_manager.h"

REGISTER_COMPONENT(AutoRestory, engine::Component, isTimer, restoryTime, isDoEndFunc);

void AutoRestory::TimeEndFunc() {
    Object().Destroy();
}

void AutoRestory::InitInfo(bool _isTimer) {
    timer = 0;
    isTimer = _isTimer;
    // Turns the automatic end on again, so switch it off after this call.
    isDoEndFunc = true;
}

void AutoRestory::DoTimeEndFunc() {
    if (!isTimer) TimeEndFunc();
}

void AutoRestory::OnFrame() {
    if (!isTimer) return;
    timer += Quorvan::DateTimeManager::Instance().deltaTime;
    TimeGoFunc();
    if (timer < restoryTime) return;
    // Cleared first, so an override of `TimeEndFunc` may restart the timer.
    isTimer = false;
    if (isDoEndFunc) TimeEndFunc();
}
