/*
 * Turns ranges into draws from the engine's random source, raising integer maximums by one because
 * the source excludes its upper bound.
 */
#include "foundation/utils/vector_extension.h"

#include "engine/core/random.h"
#include "foundation/utils/float_extension.h"

namespace Quorvan {

int VectorExtension::GetIntRandomNum(Vec2Int range) {
    return Random::Int(range.x, range.y + 1);
}

int VectorExtension::GetIntRandomNum(Vec2 range) {
    // The casts drop fractions: (1.5, 3.5) becomes Int(1, 4), which draws 1 to 3.
    return Random::Int(static_cast<int>(range.x), static_cast<int>(range.y + 1));
}

float VectorExtension::GetFloatRandomNum(Vec2 range, int _rate) {
    return FloatExtension::GetRound(Random::Float(range.x, range.y), _rate);
}

}  // namespace Quorvan
