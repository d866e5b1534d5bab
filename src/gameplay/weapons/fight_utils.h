#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/big_int.h"
#include "foundation/game.h"

namespace Quorvan::Utils {

inline Vec3 PositionOf(const SceneObject& object) {
    return object.Position();
}
inline Vec3 PositionOf(const Component& component) {
    return component.Object().Position();
}

/// Range tests, chance rolls and nearest-target searches. The searches take handles to objects or to components.
class FightUtils {
public:
    static bool IsInSqrRadius(Vec3 pos, Vec3 otherPos, float sqrRadius);
    static bool IsRateSuccess(float rate);
    static BigInt Hit_IsCrit(float rate, const std::string& amount, float factor);

    /// The `sortNum`-th nearest, counting from 0, or null when the list is empty. Of equals the later one wins.
    /// Destroyed entries are removed from the list.
    template <class T>
    static T* SearchListNearestItem(std::vector<Handle<T>>& list, Vec3 position, int sortNum = 0) {
        std::erase(list, nullptr);
        if (list.size() <= 1) return list.empty() ? nullptr : list.front().Get();
        std::vector<float> distances = SquaredDistances(list, position);
        std::reverse(distances.begin(), distances.end());
        return list[list.size() - 1 - IndexOfRank(distances, sortNum)];
    }

    /// As above, but of equals the earlier one wins, and every entry must be alive.
    template <class T>
    static T* SearchArrayNearestItem(const std::vector<Handle<T>>& array, Vec3 position, int sortNum = 0) {
        if (array.empty()) {
            LogNoEnemyInRange();
            return nullptr;
        }
        return array[IndexOfRank(SquaredDistances(array, position), sortNum)];
    }

    template <class T>
    static std::vector<float> SquaredDistances(const std::vector<Handle<T>>& items, Vec3 position) {
        std::vector<float> distances;
        distances.reserve(items.size());
        for (const Handle<T>& item : items) distances.push_back(DistanceSquared(PositionOf(*item), position));
        return distances;
    }

    /// Where the `rank`-th smallest value first appears. Throws when there are not that many.
    static std::size_t IndexOfRank(const std::vector<float>& values, int rank);

private:
    static void LogNoEnemyInRange();
};

}  // namespace Quorvan::Utils

namespace Quorvan {
using Utils::FightUtils;
}
