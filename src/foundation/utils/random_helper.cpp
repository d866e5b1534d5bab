/*
 * Forwards integer draws to the engine's random source, which excludes the upper bound, hence the
 * 101.
 */
#include "foundation/utils/random_helper.h"

#include "engine/core/random.h"

namespace Quorvan {

int RandomHelper::RandomNumber(int lower, int upper) {
    return engine::Random::Int(lower, upper);
}

int RandomHelper::RandomRate() {
    return RandomNumber(1, 101);
}

}  // namespace Quorvan
