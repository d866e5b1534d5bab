/*
 * Shows hit points as a row of pooled hearts. The ui_refreshPlayerHp event brings the current and
 * maximum points to RefreshPlayerUIHP, which first fits the number of hearts to the maximum and
 * then deals the current points out from the back of list_hearts.
 */
#include "screens/run/player_ui_hp.h"

#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "foundation/events/event_manager.h"
#include "screens/framework/ui_pool.h"

namespace Quorvan {

REGISTER_COMPONENT(PlayerUIHP_HeartItem, UnitPool, img_progress_max, img_progress_cur);
REGISTER_COMPONENT(PlayerUIHP, Component, maxOneHeartHpNum);

void PlayerUIHP_HeartItem::Show(int hitPoints, int hitPointsWhenFull) {
    hpNum = hitPoints;
    // The cast comes before the division, which between two ints would drop the fraction: 3 of 4
    // gives 0.75.
    img_progress_max->fillAmount = static_cast<float>(hitPoints) / hitPointsWhenFull;
}

void PlayerUIHP::RefreshPlayerUIHP(int current, int maximum) {
    // Rounds up, so that a part of a heart still gets one: a maximum of 10 at 4 a heart gives (10
    // + 3) / 4 = 3. A negative maximum counts as 0 and leaves no hearts.
    mMaxHeartNumNow = (std::max(maximum, 0) + maxOneHeartHpNum - 1) / maxOneHeartHpNum;
    while (std::ssize(list_hearts) > mMaxHeartNumNow) RemoveHeart();
    while (std::ssize(list_hearts) < mMaxHeartNumNow) AddHeart();

    // With 7 points in three hearts of 4, the last taken gets 4 and the next 3; left is then -1,
    // which the clamp turns into 0 for the remaining one.
    int left = current;
    for (auto heart = list_hearts.rbegin(); heart != list_hearts.rend(); ++heart) {
        (*heart)->Show(std::clamp(left, 0, maxOneHeartHpNum), maxOneHeartHpNum);
        left -= maxOneHeartHpNum;
    }
}

void PlayerUIHP::OnCreate() {
    EventManager::AddEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, this,
                           &PlayerUIHP::RefreshPlayerUIHP);
}

void PlayerUIHP::OnDestroy() {
    EventManager::DelEvent(EventDicKey::Event_UILalyer, Event_UILalyer::ui_refreshPlayerHp, this,
                           &PlayerUIHP::RefreshPlayerUIHP);
}

void PlayerUIHP::AddHeart() {
    const Handle heart = UIPool::Get().GetUnit<PlayerUIHP_HeartItem>(UI_PoolItemType::UI_PlayerHeartItem);
    heart->Object().SetParent(&Object());
    heart->Object().SetLocalScale(Vec3(1));
    heart->Object().MakeFirstSibling();
    list_hearts.push_back(heart);
}

void PlayerUIHP::RemoveHeart() {
    Log::Debug("{}", list_hearts.size() - 1);
    list_hearts.back()->OnlyRestore();
    list_hearts.pop_back();
}

}  // namespace Quorvan
