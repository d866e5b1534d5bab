#pragma once

#include <string>

#include "services/analytics/events.h"

/// The values that analytics records share, and the records that more than one place sends.
namespace Quorvan::Analytics {

/// Sets `max_play_id` and `max_play_lev`: the highest chapter reached, and the level reached in it.
void FillHighestReached(Evt_Common& record);
/// Sets those, and `play_id` and `play_lev`: the chapter and level being played.
void FillRunPosition(Evt_Common& record);

/// Sets the run position, `chapter`, and the fields of the equipped sword (`weapon_...`) and gun.
void FillRun(Evt_kx_start_play& record);
void FillRun(Evt_kx_end_play& record);

/// "kx_start_play", for the run that has just begun.
void ReportStartPlay(const std::string& playType, const std::string& difficulty, const std::string& roleId);

/// "kx_guide".
void ReportGuide(int guideId, const std::string& guideName);

/// Where an advert button stands. Only one in a run reports the chapter and level being played.
enum class AdPlace { InMenu, InRun };

/// "kx_ad_button_show". What comes before the "_" of `adPosition` is its type.
void ReportAdButtonShow(const std::string& adPosition, AdPlace place);

}  // namespace Quorvan::Analytics
