/*
 * Clones by encoding the source to JSON and decoding that into a fresh T, which must be
 * default-constructible.
 */
#pragma once

#include "engine/assets/json.h"
#include "foundation/utils/game_utils.h"

namespace Quorvan {

template <class T>
T GameUtils::DeepClone(const T& source) {
    static_assert(
        requires { Encode(source); }, "The type must be serializable.");
    T copy{};
    FromJson(ToJson(source), copy);
    return copy;
}

}  // namespace Quorvan
