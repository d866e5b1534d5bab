#pragma once

#include "foundation/pools/unit_pool.h"
#include "foundation/startup/hook_order.h"

namespace Quorvan {

/// One heart of the hero's row.
class PlayerUIHP_HeartItem : public UnitPool {
public:
    Handle<Image> img_progress_max;  ///< Filled by the heart's share.
    Handle<Image> img_progress_cur;  ///< The empty heart behind it.
    int hpNum = 0;

    void Show(int hitPoints, int hitPointsWhenFull);
};

/// The hero's hit points as a row of hearts, which always add up to what he has.
class PlayerUIHP : public Component {
public:
    static constexpr int kHookOrder = HookOrder::kScreenListeners;

    int maxOneHeartHpNum = 4;
    /// In the order taken. The first is the last of the row, and the first to empty.
    std::vector<Handle<PlayerUIHP_HeartItem>> list_hearts;
    int mMaxHeartNumNow = 0;

    void RefreshPlayerUIHP(int current, int maximum);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void AddHeart();
    void RemoveHeart();
};

}  // namespace Quorvan
