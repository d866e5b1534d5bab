#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace engine {

class SceneObject;
class Sprite;

/// What a track gives a property at one moment.
struct AnimatedValue {
    glm::vec4 numbers{0};  ///< A flag is 0 or 1 in the first.
    Asset<Sprite> sprite;

    bool operator==(const AnimatedValue&) const = default;
};

/// Something on an object that a clip can change, known to content by its name.
struct AnimatedProperty {
    enum class Type { Number, Pair, Colour, Flag, Picture };

    /// The property on one particular object, resolved once so that a frame makes one plain call. Use it only while
    /// `life` is alive.
    struct Access {
        Life life;
        void* target = nullptr;
        AnimatedValue (*read)(void* target) = nullptr;
        void (*write)(void* target, const AnimatedValue& value) = nullptr;
        int lane = -1;  ///< When not below 0, the one number of the whole value that this is; the others stay.

        AnimatedValue Read() const;
        void Write(const AnimatedValue& value) const;
    };

    std::string name;
    Type type;
    /// Gives an access that is not alive when the object has nothing with this property.
    std::function<Access(SceneObject&)> open;

    /// Null when there is none of that name. The list is in animated_property.cpp.
    static const AnimatedProperty* Named(std::string_view name);

    bool Blends() const { return type != Type::Flag && type != Type::Picture; }
};

}  // namespace engine
