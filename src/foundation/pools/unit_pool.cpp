/*
 * Takes an item through its use: `OnStore` starts the countdown if there is one, `OnFrame` runs it
 * down, and `OnlyRestore` ends the use and tells the pool. A second clock, driven by the pool,
 * runs while the item is idle and surplus, and ends in a request to destroy it.
 */
#include "foundation/pools/unit_pool.h"

#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/pools/base_pool.h"
#include "foundation/time/date_time_manager.h"

namespace Quorvan {
namespace {

constexpr int kFramesPerIdleCheck = 5;

}  // namespace

REGISTER_COMPONENT(UnitPool, Component, unitData);

void UnitPool::OnEnable() {
    // Drops the callback of the previous use. One given before the item is activated is lost as
    // well, so it has to be set afterwards.
    m_callBack_restore_handle = nullptr;
}

void UnitPool::OnFrame() {
    if (!isDelay || unitData.delayTime <= 0) return;
    // With a delay of 0.5 and frames of 0.2 the timer goes to 0.3, 0.1 and -0.1, so the item
    // returns on the third frame, and `handler_update` runs on the first two only.
    m_delayTimer -= DateTimeManager::Instance().deltaTime;
    if (m_delayTimer <= 0) {
        OnlyRestore();
    } else {
        handler_update();
    }
}

void UnitPool::OnStore(bool _isAutoActive) {
    if (unitData.isAutoRestore && unitData.delayTime > 0) UntilTimeOnRestore(unitData.delayTime);
    if (unitData.isAutoDestory) mAutoDestoryTime = 0;
    if (_isAutoActive) Object().SetActive(true);
}

void UnitPool::UntilTimeOnRestore(float _delay, Action _callBack, bool isRestoreNow) {
    // An empty callback leaves the earlier one in place.
    if (_callBack) m_callBack_restore_handle = std::move(_callBack);
    if (_delay > 0) {
        SetDelayTime(_delay);
        isDelay = true;
    } else if (_delay == 0 && isRestoreNow) {
        OnlyRestore();
    }
}

void UnitPool::OnlyRestore() {
    handler_update.Clear();
    isDelay = false;
    // A copy, since the callback may replace itself.
    if (const Action callback = m_callBack_restore_handle) callback();
    if (unitData.isAutoRestore2OriParent) SetItemToOriParent();
    handler_PoolRestore(*this);
    Object().SetActive(false);
}

void UnitPool::SetDelayTime(float _time) {
    // Also overwrites the item's setting, so an item that returns by itself uses this delay the
    // next time it is taken.
    unitData.delayTime = m_delayTimer = _time;
}

void UnitPool::SetItemToOriParent() {
    if (parentTrs && Object().Parent() != parentTrs) Object().SetParent(parentTrs);
}

void UnitPool::SetBasePool(BasePool& _basePool) {
    basePool = &_basePool;
    parentTrs = &_basePool.Object();
}

void UnitPool::AutoDestoryUpdate() {
    if (Time::FrameCount() % kFramesPerIdleCheck != 0 || !unitData.isAutoDestory) return;
    if (!basePool->IsSurplus(*this)) return;
    // Only one frame in five gets here, so its time stands for all five: a frame of 0.02 adds 0.1.
    // The sum grows only while the item is surplus, and goes back to 0 when it is taken, not when
    // the surplus ends.
    mAutoDestoryTime += kFramesPerIdleCheck * DateTimeManager::Instance().deltaTime;
    if (mAutoDestoryTime <= unitData.autoDestoryTime) return;
    // Cleared first, so the request to destroy goes out only once.
    unitData.isAutoDestory = false;
    handler_unitDestory(*this);
}

}  // namespace Quorvan
