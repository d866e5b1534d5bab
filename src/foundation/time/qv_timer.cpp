/*
 * Advances a timer by the cached frame time.
 */
#include "foundation/time/qv_timer.h"

#include "foundation/time/date_time_manager.h"

namespace Quorvan {

void QVTimer::Update() {
    const DateTimeManager& time = DateTimeManager::Instance();
    Update(ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
}

float QVTimer::NormalizedTime() const {
    // A duration of zero counts as finished, which avoids dividing by it.
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}

}  // namespace Quorvan
