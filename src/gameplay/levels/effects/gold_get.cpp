/*
 * Waits for the player's collider, then pays gold through the reward pool, reports the pickup to
 * the tutorial and, if counting is on, to the gold count. The coin goes at once and the object
 * itself a second later.
 */
#include "gameplay/levels/effects/gold_get.h"

#include "data/records/new_guide_items.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/register_component.h"
#include "foundation/state/constants.h"
#include "foundation/state/game_manager.h"
#include "gameplay/levels/effects/ani_reward_pool.h"
#include "screens/tutorial/new_guide_manager.h"

namespace Quorvan {
namespace {

constexpr float kGlitterTime = 1;

}  // namespace

REGISTER_COMPONENT(GoldGet, Component, jinbi, texiao, goldUiPropNum, goldWorthPer, _spr);

void GoldGet::OnStart() {
    jinbi->SetActive(true);
    texiao->SetActive(false);
    isGet = false;
}

void GoldGet::OnOverlapBegin(Collider& other) {
    if (isGet || other.Object().tag != Mtags::tag_player) return;
    // Set first, because the object stays for another second and a further overlap in that time
    // must not pay again.
    isGet = true;
    texiao->SetActive(true);

    const int total = goldUiPropNum * goldWorthPer;
    // The icons' tweens belong to the pool, so they outlast this object, which is gone after 1 s
    // while a flight takes at least 1.5 s. By default 50 gold is split into ten shares of 5.
    AniRewardPool::Get().Create2DAniPropItem(goldUiPropNum, PropType::Economics, PTB_Economics::Gold,
                                             std::to_string(total), true, {}, MConstantValue::getCoinsMethod_riskPickup,
                                             Object().Position(), 0, _spr);
    NewGuideItems::TryTriggerEvtPoint(GuidePoint::kFirstGold);
    if (GameManager::isCountGoldGetNum) GameManager::CountGoldGetNum(total);

    jinbi->Destroy();
    Delay(this, kGlitterTime, [this] { Object().Destroy(); });
}

}  // namespace Quorvan
