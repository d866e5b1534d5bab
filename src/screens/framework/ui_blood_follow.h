#pragma once

#include "screens/framework/ui_pool_follow_item.h"

namespace Quorvan {

/// An enemy's health bar. It shows on a change, a second bar trails after the loss, and a while later it hides again,
/// still bound to its enemy.
class UIBloodFollow : public UiPoolFollowItem {
public:
    Handle<Image> image_light;  ///< The health left.
    Handle<Image> image_dark;   ///< The trailing bar.
    Handle<Text> text_hpNum;
    float hide_delayTime = 3;  ///< Scaled seconds from when the trailing bar has caught up.

    void InitInfo(GoBeFollowed* _target, Vec2 _offset) override;
    /// `_num` runs from 0 to 1.
    void ChangeBloodTo(float _num, std::string _hpNum);
    void SetBloodBarShow() { Object().SetActive(true); }
    void SetBloodBarHide() { Object().SetActive(false); }

private:
    void OnFrame() override;

    float hide_timer = 0;
    bool isChange = false;
    float targetChangeNum = 1;
};

}  // namespace Quorvan
