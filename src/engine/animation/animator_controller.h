#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The states that an `Animator` can be in and the ways between them: see docs/content/animation.md.
class AnimatorController {
public:
    struct Parameter {
        int hash = 0;
        float value = 0;  ///< A flag or a trigger is 0 or 1.
        bool isTrigger = false;
    };

    struct Transition {
        int to = 0;
        int when = -1;    ///< A parameter that must be set; a trigger is used up.
        int unless = -1;  ///< A parameter that must be clear.
        bool atEnd = false;
        float fade = 0;
    };

    struct State {
        int hash = 0;
        int clip = 0;
        float speed = 1;
        int speedParameter = -1;
        std::vector<Transition> transitions;
    };

    /// It starts in its first state. A later layer wins where two animate the same property.
    using Layer = std::vector<State>;

    std::vector<Asset<AnimationClip>> clips;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    AnimatorController() = default;
    /// One state, named after the clip.
    explicit AnimatorController(Asset<AnimationClip> clip);

    void Decode(const Node& node, DecodeContext& context);

    /// The index of the state with that hash, or -1.
    static int Find(const Layer& layer, int hash);

private:
    void ReadLayer(const Node& states);
    State ReadState(const Node& entry);
    void ReadTransition(const Node& node);
    int ParameterIndex(const std::string& name, float initial);
};

}  // namespace engine
