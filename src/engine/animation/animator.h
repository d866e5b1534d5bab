#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class Playback;

/// A state or a parameter, given by its name or by the `Animator::Hash` of its name. For arguments only.
struct AnimatorName {
    int hash = 0;
    std::string_view text;

    AnimatorName(int hash) : hash(hash) {}
    AnimatorName(std::string_view text);
    AnimatorName(const char* text) : AnimatorName(std::string_view(text)) {}
    AnimatorName(const std::string& text) : AnimatorName(std::string_view(text)) {}
};

/// Plays clips on its object and that object's descendants: see docs/content/animation.md.
///
/// What is asked of it shows in the same frame's animation stage. Disabling it sends every layer back to its first
/// state and clears the triggers; what is asked of it while it is disabled waits until it runs again.
class Animator : public Component {
public:
    static constexpr int kAnyLayer = -1;

    /// Set one of these two, before the first use.
    Asset<AnimatorController> controller;
    Asset<AnimationClip> clip;
    float speed = 1;
    bool realTime = false;  ///< Goes on while the game is paused.

    Animator();
    ~Animator() override;

    static int Hash(std::string_view name);

    /// Jumps to a state, at a time from 0 to 1. Without a time, a state that is already playing just goes on. An
    /// unknown state logs an error.
    void Play(AnimatorName state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// Blends from the present pose into a state, unless it is playing already.
    void CrossFade(AnimatorName state, float seconds, int layer = kAnyLayer);

    bool HasState(AnimatorName state);
    bool IsIn(AnimatorName state, int layer = kAnyLayer);
    float NormalizedTime(int layer = 0);  ///< From 0 to 1; a loop starts again at 0.

    /// A parameter that the controller does not use is ignored, and reads as 0.
    void SetFloat(AnimatorName parameter, float value);
    float GetFloat(AnimatorName parameter);
    void SetBool(AnimatorName parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    bool GetBool(AnimatorName parameter) { return GetFloat(parameter) != 0; }
    /// Stays set until a transition uses it up.
    void SetTrigger(AnimatorName parameter);
    void ResetTrigger(AnimatorName parameter) { SetFloat(parameter, 0); }

    /// In seconds; nothing when no clip has that name. A clip written in a state is named after the state.
    std::optional<float> ClipLength(std::string_view clipName);
    /// On this animator alone, plays `replacement` wherever the controller has a clip of that name; null undoes it.
    void OverrideClip(std::string_view clipName, const Asset<AnimationClip>& replacement);
    /// On this animator alone, calls a registered method of one of the object's components `seconds` into the clip.
    void AddClipEvent(std::string_view clipName, float seconds, std::string_view method, float argument);
    /// Back to the first states and the first values of the parameters.
    void Rebind();

private:
    friend class AnimationSystem;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    Playback& Player();
    void Enter(AnimatorName state, int layer, std::optional<float> normalizedTime, float fadeSeconds);

    std::unique_ptr<Playback> playback;
    bool scheduled = false;
};

}  // namespace engine
