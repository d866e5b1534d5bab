#pragma once

#include <span>

#include "data/records/talent_data.h"

namespace Quorvan {

/// Draws the index of one talent, by weight. Talents that have been missed as often as they may be go before all
/// others. When no candidate has any weight, they all count the same.
int GetRandomTalentIndex(std::span<const TalentDataInfo> talents);

/// Counts a miss for every talent but the drawn one. The seventh has no counter: a miss adds to its weight, and a win
/// takes all of that away.
void GetRandomTalentIndexEnd(std::span<TalentDataInfo> talents, int drawnIndex);

}  // namespace Quorvan
