#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"
#include "foundation/startup/hook_order.h"

namespace Quorvan {

struct DateTimeEvtData;

/// The frame's time, cached before any other frame hook runs; the wall clock; and the saved events that fall due by it.
class DateTimeManager : public LazySingleton<DateTimeManager> {
public:
    static constexpr int kHookOrder = HookOrder::kFrameTime;

    float deltaTime = 0;  ///< Scaled seconds.
    float unscaledDeltaTime = 0;
    int frameCount = 0;

    static DateTime GetDateTimeNow() { return DateTime::Now(); }
    static std::string GetDateTimeNow_Str() { return GetDateTimeNow().ToString(); }

    void SetStartGameDateTime() { tmpDateTime_LevelIn = GetDateTimeNow(); }
    /// Whole seconds since the run started.
    int GetCurLevelPlayTime() const;

    /// The saved event of that id. Throws std::out_of_range when there is none.
    static DateTimeEvtData& GetDateTimeEvtData(const std::string& _id);
    /// Whether a daily event is due; if so it moves on to the next time its hour strikes. A time that cannot be read
    /// counts as due.
    static bool Evt_Trigger_Hour(const std::string& _idName);
    /// The same for an event that falls due a fixed time after it last did.
    static bool Evt_Trigger_OffsetTime(const std::string& _idName);

    /// The next time that hour strikes.
    static DateTime GetTargetDateTime_DefinationHour(int _hour);
    static DateTime GetTargetDateTime_OffsetHour(int _hours) { return GetDateTimeNow().PlusHours(_hours); }
    static DateTime GetTargetDateTime_OffsetMinute(int _minute) { return GetDateTimeNow().PlusMinutes(_minute); }

    // Each of these measures `_date1` minus `_date2`.
    static double GetDaysFromTimeSpan(DateTime _date1, DateTime _date2);
    static double GetMinutesFromTimeSpan(DateTime _date1, DateTime _date2);  ///< To three decimals.
    static double GetSecsFromTimeSpan(DateTime _date1, DateTime _date2) { return _date1.SecondsSince(_date2); }
    static double GetSecsOffsetNum(DateTime _date1, DateTime _date2, int _offsetLength);

    /// Adds `_perNum` to `reward` for each whole `_offsetLength` seconds since the last save, up to `_maxNum`.
    static void GetOfflineReward(std::string& reward, int _offsetLength, const std::string& _perNum,
                                 const std::string& _maxNum);

private:
    void OnFrame() override;

    DateTime tmpDateTime_LevelIn;
};

}  // namespace Quorvan
