/*
 * Shows an enemy's health on a pooled bar that follows it, until RemoveHpBar ends that for good.
 */
#include "gameplay/enemies/enemy_hp_bar_be_follow.h"

#include "engine/scene/register_component.h"
#include "screens/framework/ui_blood_follow.h"

namespace Quorvan {

REGISTER_COMPONENT(EnemyHpBarBeFollow, GoBeFollowed);

void EnemyHpBarBeFollow::SetHpBar(float fill, const std::string& hpText) {
    if (isRemoved) return;
    SetIsInView(true);
    if (auto* bar = dynamic_cast<UIBloodFollow*>(m_uiPoolFollowItem.Get())) bar->ChangeBloodTo(fill, hpText);
}

void EnemyHpBarBeFollow::RemoveHpBar() {
    // Set first, so that a late hit cannot bring up another bar.
    isRemoved = true;
    if (UiPoolFollowItem* bar = std::exchange(m_uiPoolFollowItem, nullptr)) bar->OnlyRestore();
}

}  // namespace Quorvan
