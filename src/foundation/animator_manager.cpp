/*
 * Turns the animator names into integer hashes once, then plays, cross-fades and triggers
 * animations by those hashes. InitInfo has to run before them. Most hashes are static and shared,
 * but those for Wound and Scale belong to the instance on which InitInfo ran, so TriggerWoundAni
 * and PlayScaleAni must be called on that same instance. The clip helpers at the end work by clip
 * name and need no such set-up.
 */
#include "foundation/animator_manager.h"

#include "engine/animation/animator.h"
#include "engine/scene/register_component.h"

namespace Quorvan {

REGISTER_COMPONENT(AnimatorManager, Component);

void AnimatorManager::InitInfo() {
    hash_die = Animator::Hash("Dead");
    hash_idle = Animator::Hash("Idle");
    hash_move = Animator::Hash("Move");
    hash_hurt = Animator::Hash("Hurt");
    hash_Jump_F = Animator::Hash("Jump_F");
    hash_Jump_B = Animator::Hash("Jump_B");
    hash_Falling_Wall = Animator::Hash("Falling_Wall");
    hash_FallingSky = Animator::Hash("FallingSky");
    hash_enemyShow = Animator::Hash("EnemyShow");
    hash_gunFire = Animator::Hash("Gun_Fire");
    hash_Idle_PaQiang = Animator::Hash("Idle_PaQiang");
    hash_PaQiang_Shou = Animator::Hash("PaQiang_Shou");
    hash_PaQiang_Zhua = Animator::Hash("PaQiang_Zhua");
    hash_PaQiang_Fang = Animator::Hash("PaQiang_Fang");
    hash_aimRot = Animator::Hash("AimRot_R");
    hash_Warning = Animator::Hash("Warning");
    hash_AniSpeed = Animator::Hash("AniSpeed");
    hash_Open = Animator::Hash("Open");
    hash_Close = Animator::Hash("Close");
    hash_DoorOpenRainbow = Animator::Hash("DoorOpenRainbow");
    hash_DoorOpenBlue = Animator::Hash("DoorOpenBlue");
    hash_DoorOpenRed = Animator::Hash("DoorOpenRed");
    hash_DoorOpenGreen = Animator::Hash("DoorOpenGreen");
    hash_DoorOpen = Animator::Hash("DoorOpen");
    hash_NormalATK_Start = Animator::Hash("NormalATK_Start");
    hash_NormalATK_End = Animator::Hash("NromalATK_End");  // The clips are spelled so.
    hash_wound = Animator::Hash("Wound");
    hash_Scale = Animator::Hash("Scale");
}

void AnimatorManager::PlayAniClip(Handle<Animator> _ani, int _hash, int _layer, int _normalize) {
    // The start is a whole number until this cast, so it cannot lie partway through: a caller's
    // 0.5 arrives as 0.
    _ani->Play(_hash, _layer, static_cast<float>(_normalize));
}

void AnimatorManager::CrossAniClip(Handle<Animator> _ani, int _hash, float _corssTimeS) {
    _ani->CrossFade(_hash, _corssTimeS);
}

void AnimatorManager::TriggerWoundAni(Handle<Animator> _ani) const {
    _ani->SetTrigger(hash_wound);
}

void AnimatorManager::TriggerDieAni(Handle<Animator> _ani) {
    // This hash is static, so no instance is needed here, only that InitInfo has run on one.
    _ani->SetTrigger(hash_die);
}

float AnimatiorUtils::GetAnimatorClipLength(Handle<Animator> _ani, std::string_view _clipName) {
    // A missing clip and a clip of no length look the same to the caller, so check for 0 before
    // dividing by the result.
    return _ani->ClipLength(_clipName).value_or(0);
}

void AnimatiorUtils::AddAnimationEvent(Handle<Animator> _Animator, std::string_view _ClipName,
                                       std::string_view _EventFunctionName, float _time, float _par) {
    if (const std::optional<float> length = _Animator->ClipLength(_ClipName)) {
        // The share becomes seconds here: 0.25 of a 2 second clip puts the event at 0.5 seconds.
        _Animator->AddClipEvent(_ClipName, _time * *length, _EventFunctionName, _par);
    }
    _Animator->Rebind();
}

}  // namespace Quorvan
