/*
 * Loads the stats of one gun and finds a row by stars and level. It also holds the parser for
 * price and reward cells, which Cells::Props uses for other tables too.
 */
#include "data/tables/gun_data_config.h"

#include <stdexcept>

#include "data/tables/cells.h"
#include "data/tables/prop_data_config.h"
#include "data/tables/xlsl_uitl.h"

namespace Quorvan {
namespace {

// The shared reader takes columns 0 to 8, so the gun's own columns start at 9.
GunDataConfigInfo ReadRow(const Cells& cells) {
    GunDataConfigInfo row{ReadWeaponStats(cells)};
    row.waveNumPerInterval = cells.Int(9);
    row.waveInterval = cells.Float(10);
    row.shootNumPerWave = cells.Int(11);
    row.shootIntervalPerWave = cells.Float(12);
    row.doubleShootRate = cells.Float(13);
    row.pierceRate = cells.Float(14);
    row.pierceNum = cells.Int(15);
    row.explsionRange = cells.Float(16);
    row.bounceNum = cells.Float(17);
    return row;
}

}  // namespace

std::shared_ptr<GunDataConfig> GunDataConfig::Load(std::string_view name) {
    // The id in the first row picks the class. A new gun needs its class in this list, or loading
    // its table throws.
    return LoadTableOfId<GunDataConfig, GunDataConfig_101, GunDataConfig_102, GunDataConfig_103, GunDataConfig_104>(
        name);
}

void GunDataConfig::ReSet(const TableRow&, const TableRows& data) {
    ReadRows(data, list_infos, ReadRow);
}

const GunDataConfigInfo* GunDataConfig::GetInfo(int starNum, int level) const {
    return Find([&](const auto& row) { return row.starsNum == starNum && row.level == level; });
}

std::vector<PropDataConfigInfo4Save> GunDataConfig::GetPropNum4Lift(std::string_view text) {
    std::vector<PropDataConfigInfo4Save> props;
    for (const std::string& item : XlslUitl::Split(XlslUitl::ReplaceDectorSymbol(text), ',')) {
        const auto propAndCount = XlslUitl::Split(item, ':');
        const auto typeAndBranch = XlslUitl::Split(propAndCount[0], '_');
        if (propAndCount.size() < 2 || typeAndBranch.size() < 2) {
            // Cells::Parse catches this type and adds the row and column; another type would pass
            // without them.
            throw std::invalid_argument("expected type_branch:count, found \"" + item + "\"");
        }
        const int id =
            PropDataConfig::GetPropId(XlslUitl::GetInt(typeAndBranch[0]), XlslUitl::GetInt(typeAndBranch[1]));
        // For "3_2:5", type 3 and branch 2 give the id, and 5 is the count.
        props.push_back({id, XlslUitl::GetInt(propAndCount[1])});
    }
    return props;
}

}  // namespace Quorvan
