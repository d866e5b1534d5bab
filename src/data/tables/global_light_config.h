#pragma once

#include "data/tables/base_config.h"

namespace Quorvan {

/// The lights of the room Level_<grade>/<level>.
struct GlobalLightConfigInfo {
    int grade = 0;
    int level = 0;
    Color lightColor_global = Color::Clear();
    float instenity_global = 0;
    Color lightColor_player = Color::Clear();
    float instensity_player = 0;
};

/// The lighting of each room. A room without a row is black.
class GlobalLightConfig : public Table<GlobalLightConfig, GlobalLightConfigInfo> {
public:
    GlobalLightConfigInfo GetInfo(int grade, int level) const;

private:
    void ReSet(const TableRow& headContents, const TableRows& data) override;
};

}  // namespace Quorvan
