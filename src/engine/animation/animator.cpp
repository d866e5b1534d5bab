/*
 * Runs animators once a frame and passes what game code asks of them to their playback. An
 * animator joins its world's AnimationSystem when enabled, and the system drops it in the first
 * animation stage that finds it stopped. Requests go through Player(), which builds the playback
 * on first use, so the controller or clip must be set before that. States and parameters are found
 * by the hash of their name, and a table shared by all animators turns hashes back into names for
 * errors.
 */
#include "engine/animation/animator.h"

#include <unordered_map>

#include "engine/animation/playback.h"
#include "engine/core/log.h"
#include "engine/scene/register_component.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Animator, Component, controller, clip, speed, realTime);

/// Advances a world's running animators, in the order they began to run.
class AnimationSystem : public System {
public:
    explicit AnimationSystem(World& world) : world(world) {}

    // The flag keeps an animator in the list once, even when it is disabled and enabled again
    // before the next sweep.
    void Add(Animator& animator) {
        if (!std::exchange(animator.scheduled, true)) animators.emplace_back(&animator);
    }

    void Run(Stage stage) override {
        if (stage != Stage::Animation) return;
        // By index: a clip may show an object with an animator of its own, which then poses in the same frame.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            FetchAhead(i);
            // Copied out of the list, since Advance may enable another animator and so make the
            // list reallocate. An entry that is null or stopped is only skipped here; the sweep
            // below removes it.
            Animator* animator = animators[i];
            if (!animator || !animator->IsRunning()) continue;
            const float delta = animator->realTime ? world.clock.realDelta : world.clock.delta;
            animator->Guarded([&] { animator->Player().Advance(delta * animator->speed); });
        }
        // Closes the gaps and keeps the order: running A, stopped B, running C become A, C. `kept`
        // cannot pass i, so no unread entry is overwritten.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            if (i + kStride < animators.size()) Fetch(animators[i + kStride]);
            Animator* animator = animators[i];
            // The assignment is intended: clearing `scheduled` lets a later OnEnable add the
            // animator again.
            if (animator && (animator->scheduled = animator->IsRunning())) animators[kept++] = animators[i];
        }
        animators.resize(kept);
    }

private:
    /// A crowd's animators and what they play lie all over memory, and each is a chain of pointers. So that the cache
    /// misses overlap instead of following one another, each link of the chain is fetched some animators ahead: the
    /// animator, its playback, the playback's lists, and then the states, clips and channels that they lead to.
    void FetchAhead(std::size_t i) const {
        // The animator at 22 is itself fetched when i is 6, its playback at 10, the lists at 14
        // and what is playing at 18. Each step reads only what an earlier one has asked for, so
        // the order of the links matters. Past the end it gives null.
        const auto ahead = [&](std::size_t links) {
            const std::size_t at = i + links * kStride;
            return at < animators.size() ? animators[at].Get() : nullptr;
        };
        Fetch(ahead(4));
        if (const Animator* animator = ahead(3); animator && animator->playback) {
            const auto* bytes = reinterpret_cast<const char*>(animator->playback.get());
            for (std::size_t line = 0; line < sizeof(Playback); line += kCacheLine) __builtin_prefetch(bytes + line);
        }
        if (const Animator* animator = ahead(2); animator && animator->playback) animator->playback->FetchLists();
        if (const Animator* animator = ahead(1); animator && animator->playback) animator->playback->FetchPlaying();
    }

    /// Both ends of the animator: the component's flags, and its own fields.
    static void Fetch(const Animator* animator) {
        if (!animator) return;
        __builtin_prefetch(animator);
        __builtin_prefetch(&animator->scheduled);
    }

    static constexpr std::size_t kStride = 4;
    static constexpr std::size_t kCacheLine = 64;

    World& world;
    std::vector<Handle<Animator>> animators;
};

namespace {

/// The 32-bit FNV-1a hash.
int HashOf(std::string_view text) {
    // Unsigned, because the multiplication is meant to wrap around. The result may become a
    // negative int, so a negative hash is as valid as any other.
    std::uint32_t hash = 2166136261U;
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619U;
    return static_cast<int>(hash);
}

/// What each hash was made from, so that an error can name it.
std::unordered_map<int, std::string>& HashedNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

struct StatePlace {
    std::size_t layer;
    int state;
};

// With kAnyLayer the lowest layer that has the state wins. A layer number that does not exist
// finds nothing.
std::optional<StatePlace> FindState(const AnimatorController& controller, int hash, int onLayer) {
    for (std::size_t layer = 0; layer < controller.layers.size(); ++layer) {
        if (onLayer != Animator::kAnyLayer && onLayer != static_cast<int>(layer)) continue;
        const int state = AnimatorController::Find(controller.layers[layer], hash);
        if (state >= 0) return StatePlace{layer, state};
    }
    return std::nullopt;
}

// The playback's clips lie in the same order as the controller's. The name is compared with the
// controller's clip, so an overridden clip is still found under its original name.
Playback::BoundClip* FindClip(Playback& playback, std::string_view name) {
    for (std::size_t i = 0; i < playback.clips.size(); ++i) {
        if (playback.controller->clips[i]->name == name) return &playback.clips[i];
    }
    return nullptr;
}

}  // namespace

// The name is not entered in HashedNames, since `text` carries it to the error message.
AnimatorName::AnimatorName(std::string_view text) : hash(HashOf(text)), text(text) {}

// Defined here because the header only declares Playback, and deleting one needs the full type.
Animator::Animator() = default;
Animator::~Animator() = default;

// The first name to give a hash keeps its entry.
int Animator::Hash(std::string_view name) {
    return HashedNames().try_emplace(HashOf(name), name).first->first;
}

void Animator::OnLoaded() {
    Player();
}
void Animator::OnEnable() {
    GetWorld().Get<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    if (playback) playback->Rewind();
}

// The playback is kept once built, so a controller or clip set later is not picked up.
Playback& Animator::Player() {
    if (playback) return *playback;
    // Should binding fail, it is reported once and the animator stays still.
    playback = std::make_unique<Playback>(std::make_shared<AnimatorController>(), Object());
    // The controller wins when both are set; with neither, the empty playback stays.
    if (controller) {
        playback = std::make_unique<Playback>(controller, Object());
    } else if (clip) {
        playback = std::make_unique<Playback>(std::make_shared<AnimatorController>(clip), Object());
    }
    return *playback;
}

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
    Enter(state, layer, normalizedTime, 0);
}

void Animator::CrossFade(AnimatorName state, float seconds, int layer) {
    Enter(state, layer, std::nullopt, seconds);
}

void Animator::Enter(AnimatorName state, int layer, std::optional<float> normalizedTime, float fadeSeconds) {
    // Player() has to come first, as it makes sure that `playback`, used directly below, exists.
    const auto place = FindState(*Player().controller, state.hash, layer);
    if (!place) {
        const std::string_view name = state.text.empty() ? std::string_view(HashedNames()[state.hash]) : state.text;
        Log::Error("{}: the animator has no state '{}'", Object().Path(), name);
    } else if (normalizedTime || playback->layers[place->layer].state != place->state) {
        // Playing the current state again without a time does not get here; with a time of 0 it
        // does, and starts over.
        playback->Enter(place->layer, place->state, normalizedTime.value_or(0), fadeSeconds);
    }
}

bool Animator::HasState(AnimatorName state) {
    return FindState(*Player().controller, state.hash, kAnyLayer).has_value();
}

// With kAnyLayer, only the first layer that has the state is looked at.
bool Animator::IsIn(AnimatorName state, int layer) {
    const auto place = FindState(*Player().controller, state.hash, layer);
    return place && playback->layers[place->layer].state == place->state;
}

// Needs a real layer: kAnyLayer is -1 and so no index.
float Animator::NormalizedTime(int layer) {
    return Player().layers.at(layer).progress;
}

void Animator::SetFloat(AnimatorName parameter, float value) {
    if (auto* found = Player().FindParameter(parameter.hash)) found->value = value;
}

float Animator::GetFloat(AnimatorName parameter) {
    const auto* found = Player().FindParameter(parameter.hash);
    return found ? found->value : 0;
}

void Animator::SetTrigger(AnimatorName parameter) {
    // The controller's description does not say which parameters are triggers, so the mark is set
    // here, along with the value.
    if (auto* found = Player().FindParameter(parameter.hash)) *found = {parameter.hash, 1, true};
}

// Measures the bound clip, so an override gives the length of the replacement.
std::optional<float> Animator::ClipLength(std::string_view clipName) {
    const Playback::BoundClip* bound = FindClip(Player(), clipName);
    return bound ? std::optional(bound->clip->length) : std::nullopt;
}

void Animator::OverrideClip(std::string_view clipName, const Asset<AnimationClip>& replacement) {
    const std::vector<Asset<AnimationClip>>& originals = Player().controller->clips;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        // Replaces the whole binding, including events that AddClipEvent put into the old one.
        if (originals[i]->name == clipName)
            playback->clips[i] = playback->Bind(replacement ? replacement : originals[i]);
    }
}

void Animator::AddClipEvent(std::string_view clipName, float seconds, std::string_view method, float argument) {
    Playback::BoundClip* bound = FindClip(Player(), clipName);
    if (!bound) return;
    for (const auto& component : Object().Components()) {
        // A reference to the base class, so that typeid gives the component's actual class.
        const Component& receiver = *component;
        const ComponentClass* type = ComponentClass::Of(typeid(receiver));
        const ComponentClass::Member* member = type ? type->FindMember(method) : nullptr;
        if (!member || !member->bind) continue;
        DecodeContext context{.owner = &Object()};
        // The argument is passed as text, as if it had been written in content: 0.5 becomes "0.5".
        const Action call =
            member->bind(*component, Node::Make(Node::Kind::Plain, fmt::format("{}", argument)), context);
        // The event can outlast the component, so the call is made only while the component is
        // alive.
        bound->events.push_back({seconds, [call, life = receiver.Lifetime()] {
                                     if (life.IsAlive()) call();
                                 }});
        return;
    }
    Log::Error("{}: no component has the method '{}'", Object().Path(), method);
}

void Animator::Rebind() {
    Player().Rewind();
    // Copying the controller's list restores the first values and also removes the marks that
    // SetTrigger made.
    playback->parameters = playback->controller->parameters;
}

}  // namespace engine
