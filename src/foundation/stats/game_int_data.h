#pragma once

#include <algorithm>

#include "engine/core/describe.h"

namespace Quorvan {

/// A count that stays between 0 and its maximum. Content writes `{max: 3, cur: 0}`.
struct GameIntData {
    int max = 0;
    int cur = 0;

    GameIntData() = default;
    explicit GameIntData(int num) : max(num) {}
    GameIntData(int maxNum, int curNum) : max(maxNum), cur(curNum) {}

    void InitData() { cur = max; }
    void AddCur(int num) { cur = std::max(0, std::min(cur + num, max)); }
    void SubCur(int num) { AddCur(-num); }

    bool IsExceedMax() const { return cur >= max; }
    bool IsExceedMin() const { return cur <= 0; }
    bool IsExceedDouble() const { return IsExceedMax() || IsExceedMin(); }
    bool operator==(const GameIntData&) const = default;
};
DESCRIBE_RECORD(GameIntData, max, cur)

/// An amount and its maximum. It starts full.
struct GameFloatData {
    float max = 0;
    float cur = 0;

    GameFloatData() = default;
    explicit GameFloatData(float num) : max(num), cur(num) {}

    void InitData() { cur = max; }
};
DESCRIBE_RECORD(GameFloatData, max, cur)

}  // namespace Quorvan
