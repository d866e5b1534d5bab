#pragma once

#include "gameplay/weapons/fight_utils.h"

namespace Quorvan::Utils {

/// Picks from, and thins out, lists of things by their distance from a point.
class PlayerUtil {
public:
    /// The nearest or the farthest, or null when the list is empty. Squared distances are compared to three decimals,
    /// and of equals the later one wins. Destroyed entries are removed from the list.
    template <class T>
    static T* GetMostDistanceItem(std::vector<Handle<T>>& list, Vec3 position, bool isFarest) {
        constexpr float kThousandths = 1000;
        std::erase(list, nullptr);
        if (list.empty()) return nullptr;
        std::vector<float> distances = FightUtils::SquaredDistances(list, position);
        for (float& distance : distances) distance = std::nearbyint(distance * kThousandths);
        std::reverse(distances.begin(), distances.end());
        const int last = static_cast<int>(list.size()) - 1;
        return list[last - FightUtils::IndexOfRank(distances, isFarest ? last : 0)];
    }

    static bool Contains(Vec3 center, Vec3 pos, float radius_sqr) {
        return FightUtils::IsInSqrRadius(center, pos, radius_sqr);
    }

    template <class T>
    static void RemoveItemWhichNotInRadiusSqr(std::vector<Handle<T>>& list, Vec3 center, float radiusSqr) {
        std::erase_if(list,
                      [&](const Handle<T>& item) { return !item || !Contains(center, PositionOf(*item), radiusSqr); });
    }
};

}  // namespace Quorvan::Utils
