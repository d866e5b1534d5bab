#pragma once

#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"
#include "engine/core/multicast.h"

namespace engine {

/// One animator's way through its controller: the state and time of each layer, the parameters and the clips in use.
class Playback {
public:
    struct Event {
        float time;
        Action call;
    };

    /// A clip as this animator plays it.
    struct BoundClip {
        Asset<AnimationClip> clip;
        Pose::Binding binding;
        std::vector<Event> events;
    };

    struct Layer {
        int state = 0;
        float progress = 0;                                  ///< From 0 to 1.
        bool fresh = true;                                   ///< Entered, but not yet shown.
        const AnimatorController::State* current = nullptr;  ///< The state itself, found when it is entered.
        const BoundClip* playing = nullptr;                  ///< The clip of that state, found with it.
    };

    const Asset<AnimatorController> controller;
    std::vector<BoundClip> clips;  ///< In the controller's order.
    std::vector<AnimatorController::Parameter> parameters;
    std::vector<Layer> layers;

    /// Throws `ContentError` when a clip names something that `root` lacks.
    Playback(Asset<AnimatorController> controller, SceneObject& root);

    BoundClip Bind(const Asset<AnimationClip>& clip);
    AnimatorController::Parameter* FindParameter(int hash);
    void Enter(std::size_t layer, int state, float progress, float fadeSeconds);
    void Rewind();
    void Advance(float seconds);
    /// These ask the cache, ahead of `Advance`, for what it reads: first the lists, then once they are in, the states,
    /// clips and channels that they lead to.
    void FetchLists() const;
    void FetchPlaying() const;

private:
    const AnimatorController::State& StateOf(std::size_t layer) const;
    /// True when the clip has reached its end, or its start if it runs backwards.
    bool AdvanceLayer(std::size_t layer, float seconds, std::vector<Action>& due);
    void FollowTransition(std::size_t layer, bool atEnd);

    SceneObject& root;
    Pose pose;
};

}  // namespace engine
