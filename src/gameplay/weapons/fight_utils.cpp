/*
 * Holds the parts of the range, chance and ranking helpers that need no template.
 */
#include "gameplay/weapons/fight_utils.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/utils/big_num_util.h"

namespace Quorvan::Utils {

bool FightUtils::IsInSqrRadius(Vec3 pos, Vec3 otherPos, float sqrRadius) {
    // A point exactly on the edge counts as inside.
    return sqrRadius >= DistanceSquared(pos, otherPos);
}

bool FightUtils::IsRateSuccess(float rate) {
    return rate >= Random::Float(0, 1);
}

BigInt FightUtils::Hit_IsCrit(float, const std::string& amount, float) {
    return BigNumUtil::ShowToCal(amount);
}

std::size_t FightUtils::IndexOfRank(const std::vector<float>& values, int rank) {
    // Sorts a copy, as the index must refer to the caller's order: in {9, 4, 7} rank 1 is 7, at
    // index 2.
    std::vector<float> sorted = values;
    std::ranges::sort(sorted);
    return std::ranges::find(values, sorted.at(rank)) - values.begin();
}

void FightUtils::LogNoEnemyInRange() {
    Log::Debug("攻击范围内没有敌人！");
}

}  // namespace Quorvan::Utils
