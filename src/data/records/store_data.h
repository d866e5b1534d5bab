#pragma once

#include "foundation/game.h"
#include "foundation/stats/game_int_data.h"

namespace Quorvan {

/// The free claims left on one chest.
struct StoreBoxData {
    int id = 0;
    GameIntData freeGetNum{1, 1};
};
DESCRIBE_RECORD(StoreBoxData, id, freeGetNum)

struct StoreData {
    std::vector<StoreBoxData> storeBoxData;

    /// For a new save: every chest has all the free claims its table row gives.
    void InitInfo();
};
DESCRIBE_RECORD(StoreData, storeBoxData)

}  // namespace Quorvan
