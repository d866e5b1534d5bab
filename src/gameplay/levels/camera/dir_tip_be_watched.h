#pragma once

#include "foundation/game.h"

namespace Quorvan {

class DirTip_SquareLimitBorder;

/// The kinds of arrow, by their template ids in the interface pool.
enum class DirTipType { EnemyTip = 20, DoorTip_Aux, DoorTip_Def, DoorTip_Atk, ReachPlaceTip };
DESCRIBE_ENUM(DirTipType, EnemyTip, DoorTip_Aux, DoorTip_Def, DoorTip_Atk, ReachPlaceTip)

/// Has an arrow point the way to its object while that is off screen or hidden under the top bar or the hop buttons,
/// or all the time.
class DirTip_BeWatched : public Component {
public:
    DirTipType selfTipType = DirTipType::EnemyTip;
    bool isAlwaysShow = false;
    Handle<DirTip_SquareLimitBorder> tipPoolItem;  ///< The arrow, while it shows.
    bool isVisible = false;                        ///< The object is in the open part of the screen.

    void InitInfo(bool _isAlwaysShow, DirTipType type);
    /// Takes an arrow from the pool, unless it holds one.
    void InitUITip();
    void RestoreUITip();

private:
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace Quorvan
