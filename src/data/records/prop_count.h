#pragma once

#include "engine/core/describe.h"

namespace Quorvan {

/// A prop and a count: what the player holds, or one entry of a price.
struct PropDataConfigInfo4Save {
    int id = 0;
    int num = 0;

    bool operator==(const PropDataConfigInfo4Save&) const = default;
};
DESCRIBE_RECORD(PropDataConfigInfo4Save, id, num)

/// A prop and a count rolled as a reward.
struct PropDataConfigInfo4Play {
    int id = 0;
    int num = 0;

    bool operator==(const PropDataConfigInfo4Play&) const = default;
};

}  // namespace Quorvan
