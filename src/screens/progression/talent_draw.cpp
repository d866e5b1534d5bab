/*
 * Draws a talent by weight and keeps the counts that steer later draws. GetRandomTalentIndexEnd is
 * to follow each draw with the index it gave, since it is what moves the miss counters and the
 * growing weight.
 */
#include "screens/progression/talent_draw.h"

#include "engine/core/random.h"
#include "foundation/utils/game_utils.h"

namespace Quorvan {
namespace {

constexpr int kGrowingTalentIndex = 6;

}  // namespace

int GetRandomTalentIndex(std::span<const TalentDataInfo> talents) {
    const auto isOverdue = [](const TalentDataInfo& talent) { return talent.mustShowNum.IsExceedMax(); };
    const bool anyOverdue = std::ranges::any_of(talents, isOverdue);

    std::vector<RandomRateItem> candidates;
    for (int i = 0; i < std::ssize(talents); ++i) {
        // One overdue talent is enough to shut out all that are not, so with a single one overdue
        // the draw is certain.
        if (!anyOverdue || isOverdue(talents[i])) candidates.push_back({i, static_cast<float>(talents[i].weight)});
    }
    if (const auto drawn = GameUtils::RandomRateIndex(candidates, true)) return drawn->id;
    return candidates.at(Random::Int(0, static_cast<int>(candidates.size()))).id;
}

void GetRandomTalentIndexEnd(std::span<TalentDataInfo> talents, int drawnIndex) {
    for (int i = 0; i < std::ssize(talents); ++i) {
        TalentDataInfo& talent = talents[i];
        if (i == kGrowingTalentIndex) {
            // From weight 0, three misses make 3; a win starts again at 0.
            talent.weight = i == drawnIndex ? 0 : talent.weight + 1;
        } else if (i == drawnIndex) {
            talent.mustShowNum.cur = 0;
        } else {
            talent.mustShowNum.AddCur(1);
        }
    }
}

}  // namespace Quorvan
