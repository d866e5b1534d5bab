#pragma once

#include "engine/core/describe.h"

namespace engine {

/// How progress is spread over time. "In" starts slowly, "Out" ends slowly; the "Back" eases overshoot by a tenth.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutQuint,
    InBack,
    OutBack,
};
DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InOutQuint, InBack, OutBack)

/// The progress that `ease` has made at `t`, which runs from 0 to 1.
float Eased(Ease ease, float t);

}  // namespace engine
