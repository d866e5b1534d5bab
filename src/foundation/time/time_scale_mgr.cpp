/*
 * Sets the engine's time scale and runs one hit-stop at a time on a real-time delay. BottomFrame
 * stores the callback and weight, and either EndBottomFrame or a cancellation clears both.
 */
#include "foundation/time/time_scale_mgr.h"

#include <utility>

#include "engine/scene/time.h"
#include "engine/timing/delay.h"
#include "foundation/state/game_manager.h"

namespace Quorvan {
namespace {

Timer playerHurtBottomFrame;

}  // namespace

void TimeScaleMgr::SetTimeScale(float _timeScale, bool _forceCancleBottomFrame, bool _stopBottomFrame) {
    forceCancleCurBottomFrame = _forceCancleBottomFrame;
    forceStopBottomFrame = _stopBottomFrame;
    if (forceCancleCurBottomFrame) TryCancleBottomFrameFunc();
    Time::SetScale(_timeScale);
}

void TimeScaleMgr::RestoreTimeScale(bool _forceCancleBottomFrame, bool _stopBottomFrame) {
    Time::SetScale(1);
    forceCancleCurBottomFrame = _forceCancleBottomFrame;
    forceStopBottomFrame = _stopBottomFrame;
}

void TimeScaleMgr::BottomFrame(IntId _weight, float _rate, float _time, Action _cb) {
    // While a weight of 5 runs, 0 is refused and another 5 replaces it, dropping the first one's
    // callback. The idle weight of -1 lets 0 in.
    if (forceStopBottomFrame || _weight.value < curBottomWeight) return;
    TryCancleBottomFrameFunc();
    Time::SetScale(_rate);
    curBottomWeight = _weight.value;
    Instance().hanlder_bottomFrameEnd = std::move(_cb);
    playerHurtBottomFrame = Delay(Owner(), _time, EndBottomFrame, Clock::Real);
}

void TimeScaleMgr::EndBottomFrame() {
    // Callback and weight are cleared before the call, so that the callback can start a hit-stop
    // of its own without losing it here.
    const Action onEnd = std::exchange(Instance().hanlder_bottomFrameEnd, nullptr);
    curBottomWeight = kNoHitStop;
    const bool isLost = GameManager::IsGameDefeated();
    Time::SetScale(isLost ? 0 : 1);
    if (!isLost && onEnd) onEnd();
}

void TimeScaleMgr::TryCancleBottomFrameFunc() {
    playerHurtBottomFrame.Cancel();
    Instance().hanlder_bottomFrameEnd = nullptr;
    curBottomWeight = kNoHitStop;
}

}  // namespace Quorvan
