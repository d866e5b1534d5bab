/*
 * Builds layers of states from a description in content and turns the names in it into indices.
 * Decode first merges in the file that the description extends, then reads parameters, layers and
 * transitions in that order. Written parameters come first so that their values win over the
 * defaults that states and transitions would give them. Transitions come last because they look up
 * their states in the finished layers. Mistakes are reported at the node that holds them.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/assets/decode.h"

namespace engine {
namespace {

// A chain may reach eight files deep. A file that extends itself, directly or through others, runs
// into this limit instead of recursing forever.
constexpr int kMaxExtendsDepth = 8;

// Makes a misspelt key an error instead of something silently ignored.
void AllowOnly(const Node& node, std::initializer_list<std::string_view> keys) {
    for (const Node& entry : node.AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) detail::FailUnknownKey(entry);
    }
}

const std::vector<Node>& ListAt(const Node& node, std::string_view key) {
    // Static, because the function returns a reference that has to outlast the call.
    static const std::vector<Node> kNone;
    const Node* list = node.Find(key);
    return list ? list->AsList() : kNone;
}

/// Lays `over` on `base`, key by key down to `depth` levels; below that it replaces.
void Merge(Node& base, const Node& over, int depth) {
    for (const Node& entry : over.AsMap()) {
        const auto old = std::ranges::find(base.items, entry.key, &Node::key);
        // Starting from 3, the sections merge at 3, the states at 2, and at 1 each key of a state
        // replaces the old one. A list is no map, so a `transitions` list replaces the inherited
        // one as a whole.
        if (old != base.items.end() && depth > 1 && old->IsMap() && entry.IsMap()) {
            Merge(*old, entry, depth - 1);
        } else {
            base.Set(entry.key, entry);
        }
    }
}

/// The description with the file that it extends merged in: sections, their states, and the states' tracks.
Node Extended(const Node& node, int depth = 0) {
    const Node* parent = node.Find("extends");
    if (!parent) return node;
    const std::string file = parent->AsText() + ".yaml";
    if (!Content::Get().Has(file)) parent->Fail("there is no file " + file);
    if (depth == kMaxExtendsDepth) parent->Fail("the controller extends itself");
    Node merged = Extended(Content::Get().Yaml(file), depth + 1);
    Merge(merged, node, 3);
    return merged;
}

int StateIndex(const AnimatorController::Layer& layer, const Node& name) {
    const int index = AnimatorController::Find(layer, Animator::Hash(name.AsText()));
    if (index < 0) name.Fail("there is no state '" + name.AsText() + "' on this layer");
    return index;
}

float FadeOf(const Node& node) {
    const Node* fade = node.Find("fade");
    return fade ? fade->AsFloat() : 0;
}

/// The clip of a state: a file that it names, or the rest of its own keys.
Asset<AnimationClip> ClipOf(const Node& state) {
    DecodeContext context;
    if (const Node* file = state.Find("clip")) {
        // The settings and tracks of a named clip belong in its own file, so they are refused
        // here.
        AllowOnly(state, {"clip", "speed", "next", "fade"});
        Asset<AnimationClip> clip;
        Decode(*file, clip, context);
        // Later code reads the name of each clip in the controller, so none may be null.
        if (!clip) file->Fail("expected the name of a clip");
        return clip;
    }
    // Works on a copy, because ReadState and ReadLayer still need the removed keys. Left in,
    // AnimationClip::Decode would take them for tracks.
    Node keys = state;
    std::erase_if(keys.items,
                  [](const Node& item) { return item.key == "speed" || item.key == "next" || item.key == "fade"; });
    auto clip = std::make_shared<AnimationClip>();
    // Set before decoding, so that a `name` among the keys can still replace it.
    clip->name = state.key;
    clip->Decode(keys, context);
    return clip;
}

}  // namespace

// The clip must not be null, as its name is read. The state's `clip` index keeps its default of 0,
// which is the only clip.
AnimatorController::AnimatorController(Asset<AnimationClip> clip) : clips{clip}, layers(1) {
    layers.front().emplace_back().hash = Animator::Hash(clip->name);
}

int AnimatorController::Find(const Layer& layer, int hash) {
    const auto state = std::ranges::find(layer, hash, &State::hash);
    return state == layer.end() ? -1 : static_cast<int>(state - layer.begin());
}

void AnimatorController::Decode(const Node& node, DecodeContext&) {
    const Node whole = Extended(node);
    AllowOnly(whole, {"extends", "parameters", "states", "layers", "transitions"});
    if (const Node* initial = whole.Find("parameters")) {
        for (const Node& entry : initial->AsMap()) {
            // A flag is stored as a number, true as 1 and false as 0.
            const bool isFlag = entry.text == "true" || entry.text == "false";
            ParameterIndex(entry.key, isFlag ? static_cast<float>(entry.AsBool()) : entry.AsFloat());
        }
    }
    // `states` is always layer 0; the entries of `layers` follow from 1 on.
    ReadLayer(whole.At("states"));
    for (const Node& states : ListAt(whole, "layers")) ReadLayer(states);
    for (const Node& transition : ListAt(whole, "transitions")) ReadTransition(transition);
}

void AnimatorController::ReadLayer(const Node& states) {
    // A layer starts in its first state, so it needs one.
    if (states.AsMap().empty()) states.Fail("expected at least one state");
    Layer layer;
    for (const Node& entry : states.items) layer.push_back(ReadState(entry));
    // A second pass, because `next` may name a state further down. Both lists have the same order,
    // so i fits both.
    for (std::size_t i = 0; i < layer.size(); ++i) {
        const Node& entry = states.items[i];
        if (const Node* next = entry.Find("next")) {
            layer[i].transitions.push_back({.to = StateIndex(layer, *next), .atEnd = true, .fade = FadeOf(entry)});
        }
    }
    layers.push_back(std::move(layer));
}

AnimatorController::State AnimatorController::ReadState(const Node& entry) {
    State state;
    state.hash = Animator::Hash(entry.key);
    // Taken before the push, so it is the index that the new clip is about to get.
    state.clip = static_cast<int>(clips.size());
    clips.push_back(ClipOf(entry));
    if (const Node* speed = entry.Find("speed")) {
        // A letter at the start means a parameter that gives the speed, so "pace" is looked up
        // while "1.5" and "-1" are read as numbers. The cast is needed because isalpha is
        // undefined for negative characters.
        if (std::isalpha(static_cast<unsigned char>(speed->AsText()[0]))) {
            state.speedParameter = ParameterIndex(speed->AsText(), 1);
        } else {
            state.speed = speed->AsFloat();
        }
    }
    return state;
}

void AnimatorController::ReadTransition(const Node& node) {
    AllowOnly(node, {"from", "to", "when", "unless", "atEnd", "fade"});
    const Node& to = node.At("to");
    const int toHash = Animator::Hash(to.AsText());
    // The target decides the layer: the first one with a state of that name. The states in `from`
    // must then be on the same layer.
    const auto layer = std::ranges::find_if(layers, [&](const Layer& states) { return Find(states, toHash) >= 0; });
    if (layer == layers.end()) to.Fail("there is no state '" + to.AsText() + "'");

    Transition transition{.to = Find(*layer, toHash), .fade = FadeOf(node)};
    // A parameter not seen before starts at 0, which is clear.
    if (const Node* when = node.Find("when")) transition.when = ParameterIndex(when->AsText(), 0);
    if (const Node* unless = node.Find("unless")) transition.unless = ParameterIndex(unless->AsText(), 0);
    if (const Node* atEnd = node.Find("atEnd")) transition.atEnd = atEnd->AsBool();

    // A state's own `next` stays last, as what happens when nothing else does.
    const auto addTo = [&](State& state) {
        const auto isNext = [](const Transition& other) { return other.when < 0 && other.unless < 0; };
        // Inserts before the first transition without a condition. With [next] in place, adding
        // `hit` and then `fall` gives [hit, fall, next], so conditions keep their written order.
        // One that has only `atEnd` counts as unconditional here.
        state.transitions.insert(std::ranges::find_if(state.transitions, isNext), transition);
    };
    const Node* from = node.Find("from");
    if (!from) {
        // Without `from`, the transition leaves every state of the layer, the target itself
        // included.
        std::ranges::for_each(*layer, addTo);
        return;
    }
    for (const Node& name : from->IsList() ? from->items : std::vector{*from})
        addTo((*layer)[StateIndex(*layer, name)]);
}

// Gives the index of a parameter and adds it if it is new. `initial` counts only then: a `pace`
// written as 2 stays 2 when a state's speed asks for it with 1.
int AnimatorController::ParameterIndex(const std::string& name, float initial) {
    const int hash = Animator::Hash(name);
    // For a new parameter this is the old size of the list, which is where push_back puts it.
    const auto index = std::ranges::find(parameters, hash, &Parameter::hash) - parameters.begin();
    if (index == std::ssize(parameters)) parameters.push_back({.hash = hash, .value = initial});
    return static_cast<int>(index);
}

}  // namespace engine
