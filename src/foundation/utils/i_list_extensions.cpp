/*
 * Moves an index through a list and makes the draws for weighted selection.
 */
#include "foundation/utils/i_list_extensions.h"

namespace Quorvan {

bool IListExtensions::Step(int count, int& index, int step, bool wrap) {
    if (count == 0) return false;
    index += step;
    const bool forwards = step > 0;
    if (forwards ? index < count : index >= 0) return true;
    // In a list of three, stepping past the end gives 0 with wrapping and 2 without; stepping
    // before the start gives 2 and 0.
    index = forwards == wrap ? 0 : count - 1;
    return wrap;
}

int IListExtensions::DrawBelow(int limit) {
    return engine::Random::Int(0, limit);
}

float IListExtensions::DrawBelow(float limit) {
    static engine::RandomStream s_SharedRandom(engine::Random::Stream().Bits());
    return s_SharedRandom.Value() * limit;
}

}  // namespace Quorvan
