#pragma once

#include "foundation/game.h"

namespace Quorvan {

/// An enemy's way to its animator, which is on the same object.
class EnemyAniItemBase : public Component {
public:
    Handle<Animator> m_ani;

    virtual void PlayHurtAni();
    /// Starts the wind-up. Only a bat's calls back, when the wind-up is over.
    virtual void PlayNormalATK(Action callback);
    virtual void ResetNormalATKTrigger() {}
    void PlayMoveAni();
    void SetNormalATK_Trigger();

protected:
    void OnCreate() override;
};

/// For an enemy that attacks at close range: it has an angry pose for its attack window, and a timed wind-up.
class EnemyAniItem_Bat : public EnemyAniItemBase {
public:
    float atkStartStateSpeed = 1;
    std::string AtkStartAniClip = "Atk_Start_Bat";
    float atkStartTime = 0;  ///< That clip's length.

    void PlayNormalATK(Action callback) override;
    void ResetNormalATKTrigger() override;
    void PlayNormal2AtkStateAni();
    void SetAniAtkState(bool attacking);

protected:
    void OnCreate() override;

private:
    int hashBool_AtkState = 0;
    int hashAni_Normal2AtkState = 0;
};

/// The imp's, which needs nothing of its own.
class EnemyAniItem_EMo : public EnemyAniItemBase {};

/// A bomb's attack has no end to come back from.
class EnemyAniItem_SelfBomb : public EnemyAniItem_Bat {
public:
    void ResetNormalATKTrigger() override {}
};

}  // namespace Quorvan
