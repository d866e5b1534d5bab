#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// One tab of the main menu, and whether it has opened.
struct MainLayerToggleModuleData {
    int id = 0;
    std::string name;     ///< The object name of its toggle.
    std::string name_cn;  ///< Its name in analytics.
    bool isUnlock = false;
    int unlockChapter = 0;  ///< It opens when this chapter does.
};
DESCRIBE_RECORD(MainLayerToggleModuleData, id, name, name_cn, isUnlock, unlockChapter)

struct MainLayerToggleModules {
    std::vector<MainLayerToggleModuleData> list_info;
};
DESCRIBE_RECORD(MainLayerToggleModules, list_info)

}  // namespace Quorvan
