#pragma once

namespace Quorvan {

/// Whole numbers from a generator of its own, seeded from the game's on first use.
struct RandomHelper {
    static int RandomNumber(int lower, int upper);  ///< `upper` is excluded.
    static int RandomRate();                        ///< From 1 to 100.
};

}  // namespace Quorvan
