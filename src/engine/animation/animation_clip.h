#pragma once

#include <string>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/curve.h"
#include "engine/assets/node.h"

namespace engine {

/// Keyframes for the properties of an object and its descendants: see docs/content/animation.md.
class AnimationClip {
public:
    /// The keys of one property of one object.
    struct Track {
        std::string path;  ///< Empty for the animator's own object.
        const AnimatedProperty* property = nullptr;
        std::vector<Curve> curves;  ///< One for each number of the value; for pictures, an index into `sprites`.
        std::vector<Asset<Sprite>> sprites;
        bool added = false;  ///< To the value at rest.
        std::string where;

        /// `value` comes in as the value at rest.
        void Sample(float time, AnimatedValue& value) const;
    };

    struct Event {
        float time = 0;
        Node handler;
    };

    std::string name;
    float length = 1;  ///< Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// `name` is the file's path without ".yaml"; the clip is named after the file unless it says otherwise.
    static std::shared_ptr<AnimationClip> Load(std::string_view name);
    void Decode(const Node& node, DecodeContext& context);

private:
    void ReadTracks(const Node& entry, Interpolation interpolation);
};

}  // namespace engine
