#pragma once

#include "data/prop_type.h"
#include "data/records/prop_count.h"
#include "foundation/game.h"

namespace Quorvan {

struct GameResultConfigInfo;

/// The drawing of rewards, shared by a run's result and the store's chests. A list holds each prop once, in the order
/// in which they were first drawn. Ranges include both ends.
namespace RewardRoll {

using List = std::vector<PropDataConfigInfo4Play>;

void AddProp2list(List& list, int propId, int count);
/// One prop, in an amount drawn from the range.
void AddAmount(List& list, int propId, Vec2Int amountRange);
/// A number of single items drawn from the range, each of a branch picked at random. No branches give nothing.
void AddItems(List& list, PropType type, Vec2Int countRange, const std::vector<int>& branches);

/// What a run pays by one row of the result table.
List ForResult(const GameResultConfigInfo& row);

}  // namespace RewardRoll

}  // namespace Quorvan
