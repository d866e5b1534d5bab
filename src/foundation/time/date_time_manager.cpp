/*
 * Answers questions about real time: whether a timed event is due, how long a level has lasted,
 * and what was earned while the game was closed. Events live in AppData with their target time as
 * text; a trigger parses it, and when it is due writes the next target back. OnFrame separately
 * copies the engine's frame times into members.
 */
#include "foundation/time/date_time_manager.h"

#include "data/app_data.h"
#include "engine/scene/register_component.h"
#include "engine/scene/time.h"
#include "foundation/utils/big_num_util.h"

namespace Quorvan {
namespace {

constexpr double kSecondsPerMinute = 60;
constexpr double kSecondsPerDay = 24 * 60 * 60;

// A target that can't be parsed counts as due, and the trigger then replaces it with a readable
// one.
bool IsDue(const DateTimeEvtData& event) {
    const std::optional<DateTime> target = DateTime::Parse(event.targetTime);
    return !target || DateTime::Now() > *target;
}

}  // namespace

REGISTER_COMPONENT(DateTimeManager, Component);

void DateTimeManager::OnFrame() {
    deltaTime = Time::Delta();
    unscaledDeltaTime = Time::RealDelta();
    frameCount = Time::FrameCount();
}

int DateTimeManager::GetCurLevelPlayTime() const {
    return static_cast<int>(GetDateTimeNow().SecondsSince(tmpDateTime_LevelIn));
}

// Returns the record itself, so triggers can change it in place. Don't hold the reference across
// changes to the list.
DateTimeEvtData& DateTimeManager::GetDateTimeEvtData(const std::string& _id) {
    auto& events = AppData::Instance().dateTimeEvt.list_datas;
    const auto found = std::ranges::find(events, _id, &DateTimeEvtData::id);
    if (found == events.end()) throw std::out_of_range("no timed event is named " + _id);
    return *found;
}

// Asking uses the event up: after true it answers false until the new target passes. Several
// missed days yield a single true.
bool DateTimeManager::Evt_Trigger_Hour(const std::string& _idName) {
    DateTimeEvtData& event = GetDateTimeEvtData(_idName);
    if (!IsDue(event)) return false;
    event.targetTime = GetTargetDateTime_DefinationHour(event.timeCount).ToString();
    return true;
}

bool DateTimeManager::Evt_Trigger_OffsetTime(const std::string& _idName) {
    DateTimeEvtData& event = GetDateTimeEvtData(_idName);
    if (!IsDue(event)) return false;
    // Type 0 counts timeCount in hours, other types in minutes, starting from now and not from the
    // old target.
    const auto later = event.timeType == 0 ? GetTargetDateTime_OffsetHour : GetTargetDateTime_OffsetMinute;
    event.targetTime = later(event.timeCount).ToString();
    return true;
}

DateTime DateTimeManager::GetTargetDateTime_DefinationHour(int _hour) {
    const DateTime now = GetDateTimeNow();
    // For hour 5, a call at 03:00 gives today 05:00, while 05:00 or 05:30 gives tomorrow 05:00.
    return now.Midnight().PlusHours(_hour).PlusDays(now.Hour() < _hour ? 0 : 1);
}

double DateTimeManager::GetDaysFromTimeSpan(DateTime _date1, DateTime _date2) {
    return _date1.SecondsSince(_date2) / kSecondsPerDay;
}

double DateTimeManager::GetMinutesFromTimeSpan(DateTime _date1, DateTime _date2) {
    // Rounded to thousandths of a minute: 100 seconds give 1.667.
    return std::nearbyint(_date1.SecondsSince(_date2) / kSecondsPerMinute * 1000) / 1000;
}

double DateTimeManager::GetSecsOffsetNum(DateTime _date1, DateTime _date2, int _offsetLength) {
    // The length is in seconds and must not be zero; 90 seconds at length 60 give 1.5.
    return _date1.SecondsSince(_date2) / _offsetLength;
}

void DateTimeManager::GetOfflineReward(std::string& reward, int _offsetLength, const std::string& _perNum,
                                       const std::string& _maxNum) {
    // Read once, so an unreadable exit time falls back to this same moment and earns nothing.
    const DateTime now = GetDateTimeNow();
    // A clock that was set back takes nothing away.
    const DateTime left = std::min(now, DateTime::Parse(AppData::Instance().gameExitTime).value_or(now));
    // The time becomes a whole number of periods before multiplying: 3 periods at 10 each earn 30.
    const BigInt earned = BigInt::FromDouble(GetSecsOffsetNum(now, left, _offsetLength)) * BigInt::Parse(_perNum);
    reward = BigNumUtil::Add_MaxClamp(reward, earned.ToString(), _maxNum);
}

}  // namespace Quorvan
