#pragma once

#include "foundation/startup/hook_order.h"
#include "foundation/startup/scene_singleton.h"

namespace Quorvan {

class EnemyPoolItem;
class MCTimeCount;

/// What the fight display says about the level: the enemies left, the boss's health or a rule's countdown.
class SceneFightInfo : public SceneSingleton<SceneFightInfo> {
public:
    static constexpr int kHookOrder = HookOrder::kScreenListeners;

    Handle<Text> text_num;
    Handle<SceneObject> go_BossHpProgress;
    Handle<Image> img_bossHpProgress;
    Handle<SceneObject> go_NormalEnemySurplusNum;
    Handle<MCTimeCount> cs_MC_TimeCount;

    void RefreshEnemySurplus();
    /// The bar, full, takes the place of the number of enemies left.
    void IsShowBossHpProgress(bool show);
    void RefreshBossHpProgress(EnemyPoolItem* enemy);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Quorvan
