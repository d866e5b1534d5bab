#pragma once

namespace Quorvan {

/// Whole numbers from the game's random source, so that a seeded game draws them again in the same order.
struct RandomHelper {
    static int RandomNumber(int lower, int upper);  ///< `upper` is excluded.
    static int RandomRate();                        ///< From 1 to 100.
};

}  // namespace Quorvan
