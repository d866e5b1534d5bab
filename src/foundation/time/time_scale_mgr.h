#pragma once

#include "foundation/game.h"
#include "foundation/startup/singleton.h"
#include "foundation/utils/enum_extension.h"

namespace Quorvan {

/// A hit-stop gives way only to one at least as heavy.
enum class BottomFrameWeight { Low = 0, Middle = 5, Heigh = 8, Heighest = 10 };

/// Owns the time scale: pausing, resuming, and hit-stops ("bottom frames"), which slow the game for a moment.
class TimeScaleMgr : public Singleton<TimeScaleMgr> {
public:
    static constexpr int kNoHitStop = -1;

    static inline int curBottomWeight = kNoHitStop;
    static inline bool forceCancleCurBottomFrame = false;
    static inline bool forceStopBottomFrame = false;  ///< New hit-stops are refused.

    /// Pausing is (0, true, true): it cancels the running hit-stop and refuses new ones.
    static void SetTimeScale(float _timeScale, bool _forceCancleBottomFrame, bool _stopBottomFrame);
    /// Back to a scale of 1. It cancels nothing.
    static void RestoreTimeScale(bool _forceCancleBottomFrame = false, bool _stopBottomFrame = false);

    /// Runs at `_rate` for `_time` real seconds, and then calls `_cb`. If the game is lost by then, it stops instead.
    static void BottomFrame(IntId _weight, float _rate, float _time, Action _cb = {});
    /// Leaves the scale to the caller.
    static void TryCancleBottomFrameFunc();

private:
    static void EndBottomFrame();

    Action hanlder_bottomFrameEnd;
};

}  // namespace Quorvan
