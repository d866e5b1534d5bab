/*
 * Keeps the fight display in step with the level by listening to three interface events. One
 * rewrites the number of enemies left, one swaps that number for the boss bar or back, and one
 * sets the bar's fill. The listeners live from `OnCreate` to `OnDestroy`.
 */
#include "gameplay/levels/scene_fight_info.h"

#include "engine/scene/register_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/events/event_manager.h"
#include "gameplay/enemies/enemy_pool_item.h"
#include "gameplay/levels/level_manager.h"
#include "gameplay/levels/mc_time_count.h"

namespace Quorvan {
namespace {

constexpr EventDicKey kGroup = EventDicKey::Event_UILalyer;
using enum Event_UILalyer;

}  // namespace

REGISTER_COMPONENT(SceneFightInfo, SceneSingletonBase, text_num, go_BossHpProgress, img_bossHpProgress,
                   go_NormalEnemySurplusNum, cs_MC_TimeCount);

void SceneFightInfo::OnCreate() {
    SceneSingleton::OnCreate();
    EventManager::AddEvent(kGroup, ui_refreshLevelEnemyProgress_event, this, &SceneFightInfo::RefreshEnemySurplus);
    EventManager::AddEvent(kGroup, ui_showBossHpProgress, this, &SceneFightInfo::IsShowBossHpProgress);
    EventManager::AddEvent(kGroup, ui_refreshBossHpProgress, this, &SceneFightInfo::RefreshBossHpProgress);
}

void SceneFightInfo::OnDestroy() {
    // Each removal repeats the group, event and method of its registration. A listener added above
    // needs its twin here, or the event manager would keep a pointer to a destroyed object.
    EventManager::DelEvent(kGroup, ui_refreshLevelEnemyProgress_event, this, &SceneFightInfo::RefreshEnemySurplus);
    EventManager::DelEvent(kGroup, ui_showBossHpProgress, this, &SceneFightInfo::IsShowBossHpProgress);
    EventManager::DelEvent(kGroup, ui_refreshBossHpProgress, this, &SceneFightInfo::RefreshBossHpProgress);
}

void SceneFightInfo::RefreshEnemySurplus() {
    // The event carries no number, so the current total is read from the level manager.
    text_num->SetText(std::to_string(LevelManager::Instance().GetTotalEnemyInventoryCur()));
}

void SceneFightInfo::IsShowBossHpProgress(bool show) {
    // Filled before it appears, so that the last boss's remaining health does not show on the new
    // bar.
    if (show) img_bossHpProgress->fillAmount = 1;
    go_BossHpProgress->SetActive(show);
    go_NormalEnemySurplusNum->SetActive(!show);
}

void SceneFightInfo::RefreshBossHpProgress(EnemyPoolItem* enemy) {
    img_bossHpProgress->fillAmount = enemy->GetHpPercent();
}

}  // namespace Quorvan
