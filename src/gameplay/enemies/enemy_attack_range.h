#pragma once

#include "foundation/fsm/hierarchical_state_machine.h"
#include "gameplay/levels/effects/effects_item_pool.h"

namespace Quorvan {

/// A telegraph: the pooled shape that warns of an enemy's attack. It follows its target, fills, waits, ends, and goes
/// back to its pool. Its owner sets the fields it needs and calls `StartHsm`.
class EnemyAttackRange : public EffectsItemPool {
public:
    Handle<SceneObject> go_progress;  ///< Grows as it fills.
    float warningLookTime = 0;
    float progressTime = 1;
    float enterEndStateDelayTime = 0;  ///< From full to the end.
    bool isRangeShow = false;
    float mScale_x = 0;
    float mScale_y = 0;
    Multicast<> handler_EndEnter;
    Multicast<> handler_WarningRuning_Look;  ///< Each frame while it follows its target.

    using EffectsItemPool::InitInfo;
    virtual void InitInfo();
    void StartHsm(float fillSeconds, float lookSeconds, float scaleX, float scaleY);
    /// Skips what is left of the warning; nothing happens once it has ended.
    void EndNow();
    void OnlyRestore() override;

    virtual void WarningRuning_Enter() {}
    virtual void WarningRuning_Look() { handler_WarningRuning_Look(); }
    virtual void WarningRuning_Progress(float /*progress*/) {}
    virtual void EndStateFuncEnter() { handler_EndEnter(); }

private:
    void OnFrame() override;

    std::vector<Handle<SpriteRenderer>> sprites;
    FSM::HierarchicalStateMachine hsm;
    bool isInit = false;
};

/// An area that hurts the hero if he is in it when it has filled.
class EnemyAttackRange_Sector : public EnemyAttackRange {
public:
    Handle<Collider> colRange;  ///< The strike stops at the first thing it touches, so it should meet only the hero.
    Handle<SceneObject> trs_effectPos;
    int atkNum = 0;
    int atkEfId = 10;
    bool isAtk = false;

    using EnemyAttackRange::InitInfo;
    void InitInfo() override;
    void OnlyRestore() override;
    void WarningRuning_Enter() override;
    void WarningRuning_Progress(float progress) override;
    void EndStateFuncEnter() override;

private:
    void OnOverlapBegin(Collider& other) override;
};

/// A line along its right axis, cut short by the room's walls. It hurts nobody: its owner dashes or shoots along it.
class EnemyAttackRange_Square : public EnemyAttackRange {
public:
    float lengthCur = 0;
    bool isLookAt = true;  ///< Follows the hero.
    Vec3 targetPos{0};     ///< Its far end.

    void WarningRuning_Enter() override { WarningRuning_Look(); }
    void WarningRuning_Look() override;
    void WarningRuning_Progress(float progress) override;

private:
    Vec2 DrawnDirection() const;
};

}  // namespace Quorvan
