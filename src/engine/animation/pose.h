#pragma once

#include <deque>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// The properties that one animator's clips reach, and what they show.
///
/// A property is written only when its value changes, and returns to its value at rest once no clip animates it. Other
/// code is therefore free to set whatever the clips that are playing leave alone.
class Pose {
    struct Channel;

public:
    /// For each track of a clip, the property it drives. Channels stay where they are for as long as the pose.
    using Binding = std::vector<Channel*>;

    Pose() = default;
    Pose(const Pose&) = delete;
    Pose& operator=(const Pose&) = delete;

    /// Finds the clip's properties under `root`; one met for the first time is taken to be at rest. Throws
    /// `ContentError` when an object or a property is missing.
    Binding Bind(const AnimationClip& clip, SceneObject& root);

    /// These properties ease from what they show now to their next values; 0 seconds makes them jump.
    void BeginFade(const Binding& binding, float seconds);

    /// Lays a clip over what has been sampled since the last `Show`.
    void Sample(const AnimationClip& clip, const Binding& binding, float time);
    void Show(float elapsedSeconds);
    /// These ask the cache for the channels that `Show` passes over, ahead of it: first their list, then themselves.
    void FetchList() const { __builtin_prefetch(live.data()); }
    void FetchChannels() const;

private:
    /// What a frame reads and writes comes first, in the first two cache lines, and what it rarely needs after.
    struct alignas(64) Channel {
        AnimatedValue wanted;
        AnimatedValue shown;
        AnimatedProperty::Access access;
        float fadeLeft = 0;
        bool sampled = false;
        bool held = false;    ///< Not at rest.
        bool stale = false;   ///< To be written even if `shown` is right.
        bool listed = false;  ///< In `live`.
        AnimatedValue rest;
        const AnimatedProperty* property = nullptr;
        Life object;
        glm::vec4 fadeFrom{0};
        float fadeSeconds = 0;
        std::size_t order = 0;  ///< Its place among the pose's channels.
    };

    Channel* ChannelFor(const AnimationClip::Track& track, SceneObject& root);
    static void Write(Channel& channel, float elapsedSeconds);

    std::deque<Channel> channels;  ///< A write can run hooks that bind more clips, so these must not move.
    /// The channels that are sampled or held, so that `Show` passes over those at rest; in order once it is sorted.
    std::vector<Channel*> live;
    bool liveSorted = true;
};

}  // namespace engine
