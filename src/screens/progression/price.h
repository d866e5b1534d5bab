#pragma once

#include <string_view>

#include "data/records/prop_count.h"
#include "foundation/game.h"

namespace Quorvan {

class PropDataItem;

/// A cost in several props. The tables never name a prop twice in one.
using Price = std::vector<PropDataConfigInfo4Save>;

/// Replaces `cells` by one "held/needed" cell under `parent` for each entry.
void ShowPrice(const Price& price, SceneObject* parent, std::vector<Handle<PropDataItem>>& cells);

/// Spends every entry. The caller has made sure that the player can.
void PayPrice(const Price& price, std::string_view method);

}  // namespace Quorvan
