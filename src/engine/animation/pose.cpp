/*
 * Keeps one channel for each animated property and decides when to write it. Bind finds or creates
 * the channels; in each frame Sample lays clips over one another in call order, and Show then
 * blends, compares and writes the outcome. A channel enters `live` when it is sampled and leaves
 * once nothing samples it and its fade back to rest is over. Bindings are plain pointers into a
 * deque, which keeps its elements in place as it grows at the end.
 */
#include "engine/animation/pose.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene_object.h"

namespace engine {

Pose::Binding Pose::Bind(const AnimationClip& clip, SceneObject& root) {
    Binding binding;
    // One entry per track, in the same order, because Sample pairs them by index.
    for (const AnimationClip::Track& track : clip.tracks) binding.push_back(ChannelFor(track, root));
    return binding;
}

Pose::Channel* Pose::ChannelFor(const AnimationClip::Track& track, SceneObject& root) {
    SceneObject* object = track.path.empty() ? &root : root.Descendant(track.path);
    if (!object) throw ContentError(track.where + ": there is no object '" + track.path + "' under " + root.Path());
    for (Channel& channel : channels) {
        // Clips that drive the same property of the same object share a channel, and with it the
        // value at rest and any fade under way.
        if (channel.property == track.property && channel.object == object->Lifetime()) return &channel;
    }
    Channel channel;
    channel.property = track.property;
    channel.object = object->Lifetime();
    channel.access = track.property->open(*object);
    if (!channel.access.life.IsAlive()) {
        throw ContentError(track.where + ": " + object->Path() + " has no '" + track.property->name + "'");
    }
    // Read when the channel is first bound; this is the value the property returns to later.
    channel.shown = channel.rest = channel.access.Read();
    channel.order = channels.size();
    return &channels.emplace_back(std::move(channel));
}

void Pose::BeginFade(const Binding& binding, float seconds) {
    for (Channel* const bound : binding) {
        Channel& channel = *bound;
        // Starts from what is shown, even in the middle of another fade, so an interrupted fade
        // goes on without a jump. Properties that cannot blend get 0 seconds and change at once.
        channel.fadeFrom = channel.shown.numbers;
        channel.fadeLeft = channel.fadeSeconds = channel.property->Blends() ? seconds : 0;
        channel.stale = true;
    }
}

void Pose::Sample(const AnimationClip& clip, const Binding& binding, float time) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        Channel& channel = *binding[i];
        const AnimationClip::Track& track = clip.tracks[i];
        // The first clip in a frame starts from the rest numbers, and later ones from what the
        // earlier ones left.
        if (!channel.sampled) channel.wanted.numbers = channel.rest.numbers;
        if (!channel.listed) {
            channel.listed = true;
            // Orders 2 then 5 keep the list sorted; adding 3 after them does not, and Show will
            // sort it.
            liveSorted = liveSorted && (live.empty() || live.back()->order < channel.order);
            live.push_back(&channel);
        }
        track.Sample(time, channel.wanted);
        channel.sampled = channel.held = true;
    }
}

void Pose::Show(float elapsedSeconds) {
    // Properties overlap (`position` and `y`), so those that go back to rest are written first and the others anew,
    // each in the order in which they were bound.
    if (!std::exchange(liveSorted, true)) std::ranges::sort(live, {}, &Channel::order);
    bool released = false;
    for (std::size_t i = 0; i < live.size(); ++i) {
        Channel& channel = *live[i];
        if (channel.sampled || !channel.held) continue;
        channel.wanted = channel.rest;
        // Must be decided before Write shortens the fade. With 0.1 seconds left and 0.02 elapsed
        // the channel stays held; once the frame covers the remainder, this write lands on the
        // rest value and lets it go.
        channel.held = channel.fadeLeft > elapsedSeconds;
        released = true;
        Write(channel, elapsedSeconds);
    }
    for (std::size_t i = 0; i < live.size(); ++i) {
        Channel& channel = *live[i];
        if (!channel.sampled) continue;
        channel.sampled = false;
        // A property just put back may overlap this one and have overwritten it, so it is written
        // even if its value is unchanged.
        channel.stale |= released;
        Write(channel, elapsedSeconds);
    }
    // Those back at rest are left alone until a clip samples them again.
    std::erase_if(live, [](Channel* channel) {
        if (channel->held) return false;
        channel->listed = false;
        return true;
    });
}

// What a frame reads of a channel is in its first two cache lines.
void Pose::FetchChannels() const {
    for (const Channel* channel : live) {
        __builtin_prefetch(channel);
        __builtin_prefetch(reinterpret_cast<const char*>(channel) + 64);
    }
}

void Pose::Write(Channel& channel, float elapsedSeconds) {
    if (channel.fadeLeft > 0) {
        channel.fadeLeft = std::max(channel.fadeLeft - elapsedSeconds, 0.f);
        // The old value's share runs from 1 down to 0: a fade of 0.5 seconds after a step of 0.1
        // has 0.4 left, so 0.8 of it still shows. Time left implies that `fadeSeconds` is not
        // zero.
        channel.wanted.numbers = Lerp(channel.wanted.numbers, channel.fadeFrom, channel.fadeLeft / channel.fadeSeconds);
    }
    if (!channel.stale && channel.wanted == channel.shown) return;
    channel.stale = false;
    channel.shown = channel.wanted;
    // An object that has gone is skipped, while the channel's own record stays up to date.
    if (channel.access.life.IsAlive()) channel.access.Write(channel.shown);
}

}  // namespace engine
