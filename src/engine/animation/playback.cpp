/*
 * Moves each layer of an animator through its states and shows the result through a pose. Advance
 * takes the layers in order: it moves the progress and collects the events passed, follows at most
 * one transition, then samples the clip now playing. Once all layers are sampled the pose writes
 * its properties, and the collected events run last. Layers point straight into the controller's
 * states and into `clips`, so those elements must not move while a layer uses them.
 */
#include "engine/animation/playback.h"

#include <algorithm>

#include "engine/assets/decode.h"
#include "engine/scene/handler.h"

namespace engine {
namespace {

/// A clip is over when this share of it is left, so that sixty sixtieths make a second.
constexpr float kTolerance = 1e-4f;

/// Whether a run from `from` to `to`, in either direction, arrives at `mark`. Starting on it does not count.
bool Passes(float from, float to, float mark, bool loop) {
    if (!loop) return (from < mark && mark <= to) || (to <= mark && mark < from);
    // Compares whole laps counted from the mark. Going from 0.9 to 1.2 past 0.1, the floor rises
    // from 0 to 1; going back from 0.2 to -0.1, the ceiling falls from 1 to 0. Several laps in one
    // step still count as one pass, and standing still as none.
    return to > from ? std::floor(to - mark) > std::floor(from - mark) : std::ceil(to - mark) < std::ceil(from - mark);
}

}  // namespace

Playback::Playback(Asset<AnimatorController> states, SceneObject& root)
    : controller(std::move(states)), parameters(controller->parameters), layers(controller->layers.size()), root(root) {
    for (const Asset<AnimationClip>& clip : controller->clips) clips.push_back(Bind(clip));
    // Every clip is bound before a layer points at one, since the vector may move its elements as
    // it grows. A layer starts in its first state, so it must have at least one.
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        layers[layer].current = &controller->layers[layer][0];
        layers[layer].playing = &clips[layers[layer].current->clip];
    }
}

Playback::BoundClip Playback::Bind(const Asset<AnimationClip>& clip) {
    BoundClip bound{clip, pose.Bind(*clip, root), {}};
    DecodeContext context{.owner = &root};
    for (const AnimationClip::Event& event : clip->events) {
        Handler handler;
        handler.Decode(event.handler, context);
        bound.events.push_back({event.time, handler});
    }
    return bound;
}

AnimatorController::Parameter* Playback::FindParameter(int hash) {
    // The result points at this playback's own copy, so setting it leaves the shared controller
    // alone.
    const auto found = std::ranges::find(parameters, hash, &AnimatorController::Parameter::hash);
    return found == parameters.end() ? nullptr : &*found;
}

const AnimatorController::State& Playback::StateOf(std::size_t layer) const {
    return *layers[layer].current;
}

void Playback::Enter(std::size_t layer, int state, float progress, float fadeSeconds) {
    // The clip being left fades too, so that properties the new clip does not animate ease back to
    // rest. A property in both clips merely begins the same fade twice, as what it shows has not
    // changed in between.
    pose.BeginFade(layers[layer].playing->binding, fadeSeconds);
    const AnimatorController::State& entered = controller->layers[layer][state];
    // Replacing the whole layer also sets `fresh` again, by its default.
    layers[layer] = {
        .state = state, .progress = Clamp01(progress), .current = &entered, .playing = &clips[entered.clip]};
    pose.BeginFade(layers[layer].playing->binding, fadeSeconds);
}

void Playback::Rewind() {
    for (std::size_t layer = 0; layer < layers.size(); ++layer) Enter(layer, 0, 0, 0);
    for (AnimatorController::Parameter& parameter : parameters) {
        // Only triggers are cleared; other parameters keep their values across a rewind.
        if (parameter.isTrigger) parameter.value = 0;
    }
}

void Playback::Advance(float seconds) {
    std::vector<Action> due;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        // The transition is settled before sampling, so a newly entered state shows its first pose
        // in this same frame.
        FollowTransition(layer, AdvanceLayer(layer, seconds, due));
        const BoundClip& playing = *layers[layer].playing;
        pose.Sample(*playing.clip, playing.binding, layers[layer].progress * playing.clip->length);
    }
    pose.Show(seconds);
    // The calls are copies and run after the last use of the layers, so a handler may enter
    // another state without upsetting the loop above.
    for (const Action& call : due) call();
}

void Playback::FetchLists() const {
    __builtin_prefetch(layers.data());
    pose.FetchList();
}

void Playback::FetchPlaying() const {
    for (const Layer& layer : layers) {
        __builtin_prefetch(layer.current);
        __builtin_prefetch(layer.playing);
        __builtin_prefetch(&layer.playing->events);
    }
    pose.FetchChannels();
}

bool Playback::AdvanceLayer(std::size_t index, float seconds, std::vector<Action>& due) {
    Layer& layer = layers[index];
    const AnimatorController::State& state = StateOf(index);
    const BoundClip& playing = *layer.playing;
    const AnimationClip& clip = *playing.clip;
    // A negative index means that no parameter drives the speed.
    const float speed = state.speedParameter < 0 ? state.speed : parameters[state.speedParameter].value;

    // A fresh state stands still for one frame, so its starting pose is seen. Events exactly at
    // that point fire now, because Passes will not count them later.
    const bool fresh = std::exchange(layer.fresh, false);
    const float from = layer.progress;
    float to = fresh ? from : from + seconds * speed / clip.length;
    // Sixty steps of a sixtieth may add up to slightly less than 1, so anything within the
    // tolerance snaps to the end. A clip that did not move is left as it is.
    if (!clip.loop && to != from) to = to > 1 - kTolerance ? 1 : std::max(to, 0.f);
    for (const Event& event : playing.events) {
        const float mark = event.time / clip.length;
        if (fresh ? mark == from : Passes(from, to, mark, clip.loop)) due.push_back(event.call);
    }
    // Wraps in both directions: 1.2 becomes 0.2 and -0.1 becomes 0.9. The end is judged by the
    // unwrapped `to`, so a looping clip reports it on each lap.
    layer.progress = clip.loop && to != from ? to - std::floor(to) : to;
    return !fresh && (speed < 0 ? to <= 0 : to >= 1);
}

void Playback::FollowTransition(std::size_t layer, bool atEnd) {
    // The first transition whose conditions hold wins, so their order is their priority. A
    // negative `when` or `unless` means no such condition.
    for (const AnimatorController::Transition& transition : StateOf(layer).transitions) {
        AnimatorController::Parameter* needed = transition.when < 0 ? nullptr : &parameters[transition.when];
        if ((transition.atEnd && !atEnd) || (needed && needed->value == 0)) continue;
        if (transition.unless >= 0 && parameters[transition.unless].value != 0) continue;
        const bool triggered = needed && needed->isTrigger;
        // A flag stays set, and would start its own state afresh every frame.
        if (transition.to == layers[layer].state && !triggered && !transition.atEnd) continue;
        // The trigger is spent here, so layers that come later in the same frame no longer see it.
        if (triggered) needed->value = 0;
        Enter(layer, transition.to, 0, transition.fade);
        return;
    }
}

}  // namespace engine
