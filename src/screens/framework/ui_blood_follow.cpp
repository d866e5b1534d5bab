/*
 * Drives a bar whose light part jumps to the new value while the dark part steps after it.
 * ChangeBloodTo shows the bar and starts the trail, and OnFrame finishes the trail before it lets
 * the hide timer run.
 */
#include "screens/framework/ui_blood_follow.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/time/date_time_manager.h"

namespace Quorvan {

REGISTER_COMPONENT(UIBloodFollow, UiPoolFollowItem, image_light, image_dark, text_hpNum, hide_delayTime);

namespace {
constexpr float kTrailStepPerFrame = 0.02f;
}

void UIBloodFollow::InitInfo(GoBeFollowed* _target, Vec2 _offset) {
    SetBloodBarHide();
    UiPoolFollowItem::InitInfo(_target, _offset);
    image_light->fillAmount = image_dark->fillAmount = targetChangeNum = 1;
    hide_timer = 0;
}

void UIBloodFollow::ChangeBloodTo(float _num, std::string _hpNum) {
    SetBloodBarShow();
    if (followTarget) FollowGo();  // Hidden, it has not been following.
    hide_timer = 0;
    image_light->fillAmount = targetChangeNum = _num;
    text_hpNum->SetText(std::move(_hpNum));
    isChange = true;
}

void UIBloodFollow::OnFrame() {
    if (!followTarget) return OnlyRestore();
    UiPoolFollowItem::OnFrame();
    if (!followTarget) return;

    // The dark part can stop up to one step below the target: from 1 towards 0.95 it goes to 0.98,
    // 0.96 and 0.94. A target above it ends the trail at once.
    isChange = isChange && image_dark->fillAmount >= targetChangeNum;
    if (isChange) {
        image_dark->fillAmount -= kTrailStepPerFrame;
        return;
    }
    hide_timer += DateTimeManager::Instance().deltaTime;
    if (hide_timer >= hide_delayTime) SetBloodBarHide();
}

}  // namespace Quorvan
