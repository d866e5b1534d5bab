#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// The level number, and a line for short tips such as the gun's reloading.
class PlayerUIInfo : public Component {
public:
    Handle<Text> text_tip;
    Handle<Text> text_curLevelNum;

    /// Shows a tip for some scaled seconds, in place of any other.
    void RefreshPlayerUIInfoTip(std::string text, float seconds);
    /// Hides the tip, but only while the gun is reloading.
    void StopRefreshPlayerUIInfoTip();
    /// Takes a level id; those of trainings are ignored.
    void RefreshChallengeLevelNum(int level);

private:
    void OnStart() override;
    void OnDestroy() override;
    void HideTip();
};

}  // namespace Quorvan
