#pragma once

#include "screens/framework/child_panel.h"

namespace Quorvan {

/// The talent tab of the main menu.
class PlayerPanel : public ChildPanel {
public:
    /// Sets one talent's modifier on the hero's stats.
    static void RefreshPlayerTalentData(const std::string& key, float value);
};

}  // namespace Quorvan
