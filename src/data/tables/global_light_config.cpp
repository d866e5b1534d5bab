/*
 * Loads two lights per room, one global and one for the player, and finds them by grade and level.
 */
#include "data/tables/global_light_config.h"

#include "data/tables/cells.h"

namespace Quorvan {
namespace {

// The sheet puts each intensity before its colour, the struct after it. Designated initializers
// must keep the struct's order, so the indices cross.
GlobalLightConfigInfo ReadRow(const Cells& cells) {
    return {
        .grade = cells.Int(0),
        .level = cells.Int(1),
        .lightColor_global = cells.Colour(3),
        .instenity_global = cells.Float(2),
        .lightColor_player = cells.Colour(5),
        .instensity_player = cells.Float(4),
    };
}

}  // namespace

void GlobalLightConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

GlobalLightConfigInfo GlobalLightConfig::GetInfo(int grade, int level) const {
    return FindOrZero([&](const auto& row) { return row.grade == grade && row.level == level; });
}

}  // namespace Quorvan
