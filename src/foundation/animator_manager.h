#pragma once

#include <string_view>

#include "engine/scene/lazy_singleton.h"
#include "foundation/game.h"

namespace engine {
class AnimationClip;
}

namespace Quorvan {

/// The hashes of the animator states, triggers and parameters that the game names. They are 0 until `InitInfo`.
class AnimatorManager : public LazySingleton<AnimatorManager> {
public:
    static inline int hash_die = 0;
    static inline int hash_idle = 0;
    static inline int hash_move = 0;
    static inline int hash_hurt = 0;
    static inline int hash_Jump_F = 0;
    static inline int hash_Jump_B = 0;
    static inline int hash_Falling_Wall = 0;
    static inline int hash_FallingSky = 0;
    static inline int hash_enemyShow = 0;
    static inline int hash_gunFire = 0;
    static inline int hash_Idle_PaQiang = 0;
    static inline int hash_PaQiang_Shou = 0;
    static inline int hash_PaQiang_Zhua = 0;
    static inline int hash_PaQiang_Fang = 0;
    static inline int hash_aimRot = 0;
    static inline int hash_Warning = 0;
    static inline int hash_AniSpeed = 0;
    static inline int hash_Open = 0;
    static inline int hash_Close = 0;
    static inline int hash_DoorOpenRainbow = 0;
    static inline int hash_DoorOpenBlue = 0;
    static inline int hash_DoorOpenRed = 0;
    static inline int hash_DoorOpenGreen = 0;
    static inline int hash_DoorOpen = 0;
    static inline int hash_NormalATK_Start = 0;
    static inline int hash_NormalATK_End = 0;
    int hash_wound = 0;
    int hash_Scale = 0;

    void InitInfo();

    /// `_normalize` is where to start: 0 for the beginning, 1 for the end.
    static void PlayAniClip(Handle<Animator> _ani, int _hash, int _layer, int _normalize);
    static void CrossAniClip(Handle<Animator> _ani, int _hash, float _corssTimeS);
    void PlayScaleAni(Handle<Animator> _ani) const { PlayAniClip(_ani, hash_Scale, 0, 0); }
    void TriggerWoundAni(Handle<Animator> _ani) const;
    static void TriggerDieAni(Handle<Animator> _ani);
};

struct AnimatiorUtils {
    /// In seconds; 0 when the animator has no such clip.
    static float GetAnimatorClipLength(Handle<Animator> _ani, std::string_view _clipName);
    /// `_time` is a share of the clip's length. The animator starts afresh, even when it has no such clip.
    static void AddAnimationEvent(Handle<Animator> _Animator, std::string_view _ClipName,
                                  std::string_view _EventFunctionName, float _time, float _par);
    /// Does nothing; `Animator::OverrideClip` is the way to swap a clip.
    static void ChangeAnimationClip(Handle<Animator>, std::string_view /*_oldClipName*/,
                                    const Asset<AnimationClip>& /*_newClip*/) {}
};

}  // namespace Quorvan
