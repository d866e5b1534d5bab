/*
 * Gives animations access by name to properties of a scene object and its components. `Named`
 * looks a property up in a table, whose openers find the target on a given object and return an
 * `Access`. That holds the target's lifetime, an untyped pointer and two functions, which convert
 * between the property's own type and `AnimatedValue` through `Pack` and `Unpack`. Openers can be
 * combined: `FirstOf` tries several targets, and `Lane` narrows one to a single number.
 */
#include "engine/animation/animated_property.h"

#include <algorithm>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/lights.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

using Access = AnimatedProperty::Access;
using Opener = std::function<Access(SceneObject&)>;
using Type = AnimatedProperty::Type;

// The overloads fill the numbers from the front and leave the rest at 0, so a single number or a
// flag is in x.
AnimatedValue Pack(float number) {
    return {{number, 0, 0, 0}, {}};
}
AnimatedValue Pack(bool flag) {
    return Pack(flag ? 1.f : 0.f);
}
AnimatedValue Pack(Vec2 pair) {
    return {{pair, 0, 0}, {}};
}
AnimatedValue Pack(Vec3 vector) {
    return {{vector, 0}, {}};
}
// Alpha goes last, at index 3, which is the lane that "alpha" uses.
AnimatedValue Pack(Color color) {
    return {{color.r, color.g, color.b, color.a}, {}};
}
AnimatedValue Pack(const Asset<Sprite>& sprite) {
    return {glm::vec4(0), sprite};
}

template <class T>
T Unpack(const AnimatedValue& value) {
    const glm::vec4& numbers = value.numbers;
    if constexpr (std::same_as<T, Asset<Sprite>>) {
        return value.sprite;
    } else if constexpr (std::same_as<T, Color>) {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_arithmetic_v<T>) {
        // For a flag, anything but 0 becomes true, even 0.5.
        return static_cast<T>(numbers.x);
    } else {
        // The vector constructors drop the numbers they have no room for.
        return T(numbers);
    }
}

/// The `Target` that a property is read from: the object itself, or its first component of that class.
template <class Target>
Target* TargetIn(SceneObject& object) {
    if constexpr (std::same_as<Target, SceneObject>) {
        return &object;
    } else {
        return object.Get<Target>();
    }
}

/// A property of the object itself, or of its first `Target` component, read and written by `Get` and `Set`.
template <class Target, auto Get, auto Set>
Opener Of() {
    // `Get` and `Set` are template arguments, so the inner functions capture nothing and need only
    // the pointer. They cast it back to the same `Target` it came from.
    return [](SceneObject& object) -> Access {
        Target* target = TargetIn<Target>(object);
        // An empty access has no living target, which is how `FirstOf` knows to try its next
        // choice.
        if (!target) return {};
        using Value = std::decay_t<std::invoke_result_t<decltype(Get), Target&>>;
        return {.life = target->Lifetime(),
                .target = target,
                .read = [](void* of) { return Pack(std::invoke(Get, *static_cast<Target*>(of))); },
                .write =
                    [](void* of, const AnimatedValue& value) {
                        std::invoke(Set, *static_cast<Target*>(of), Unpack<Value>(value));
                    }};
    };
}

// Splits a pointer to a member into its class and its type. For an inherited field, C++ names the
// class that declares it, so `Field` looks for that class.
template <class Member>
struct MemberOf;
template <class Owner, class Type>
struct MemberOf<Type Owner::*> {
    using Target = Owner;
    using Value = Type;
};

/// A field of the first component of its class.
template <auto field>
Opener Field() {
    using Target = typename MemberOf<decltype(field)>::Target;
    using Value = typename MemberOf<decltype(field)>::Value;
    return [](SceneObject& object) -> Access {
        Target* target = TargetIn<Target>(object);
        if (!target) return {};
        return {.life = target->Lifetime(),
                .target = target,
                .read = [](void* of) { return Pack(static_cast<Target*>(of)->*field); },
                .write = [](void* of,
                            const AnimatedValue& value) { static_cast<Target*>(of)->*field = Unpack<Value>(value); }};
    };
}

template <class Target>
Opener Enabled() {
    return Of<Target, &Component::Enabled, &Component::SetEnabled>();
}

// The order is the priority. The choice is made anew at each opening, so one property can reach
// different components on different objects.
Opener FirstOf(std::vector<Opener> choices) {
    return [choices = std::move(choices)](SceneObject& object) -> Access {
        for (const Opener& open : choices) {
            if (Access access = open(object); access.life.IsAlive()) return access;
        }
        return {};
    };
}

/// One number of another property; the others are left as they are.
Opener Lane(Opener whole, int lane) {
    return [whole = std::move(whole), lane](SceneObject& object) -> Access {
        Access access = whole(object);
        access.lane = lane;
        return access;
    };
}

/// The turn about z comes first, and the turns about x and y ride along unchanged.
Vec3 ReadTurn(const SceneObject& object) {
    const Vec3 euler = object.LocalEuler();
    // Brings the angle to within 180 degrees of zero: a turn of (10, 20, 350) reads as (-10, 10,
    // 20).
    return {std::remainder(euler.z, 360.f), euler.x, euler.y};
}

void WriteTurn(SceneObject& object, Vec3 turn) {
    // Undoes the order of `ReadTurn`. "rotation" has no lane, so all three numbers are written,
    // and a value must carry over the x and y turns that were read, or they are lost.
    object.SetLocalEuler({turn.y, turn.z, turn.x});
}

std::vector<AnimatedProperty> AllProperties() {
    // A widget is moved by its anchored position; an object without one falls back to its local
    // position.
    const Opener position = FirstOf({Of<Widget, &Widget::AnchoredPosition, &Widget::SetAnchoredPosition>(),
                                     Of<SceneObject, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>()});
    const Opener scale = Of<SceneObject, &SceneObject::LocalScale, &SceneObject::SetLocalScale>();
    const Opener color = FirstOf({Field<&SpriteRenderer::color>(), Field<&Graphic::color>(), Field<&Light::color>()});
    constexpr int kAlphaLane = 3;
    return {
        {"position", Type::Pair, position},
        {"x", Type::Number, Lane(position, 0)},
        {"y", Type::Number, Lane(position, 1)},
        {"rotation", Type::Number, Of<SceneObject, ReadTurn, WriteTurn>()},
        {"scale", Type::Pair, scale},
        {"scaleX", Type::Number, Lane(scale, 0)},
        {"scaleY", Type::Number, Lane(scale, 1)},
        {"active", Type::Flag, Of<SceneObject, &SceneObject::IsActiveSelf, &SceneObject::SetActive>()},
        {"visible", Type::Flag, FirstOf({Enabled<Renderer>(), Enabled<Graphic>()})},
        {"collider", Type::Flag, Enabled<Collider>()},
        {"sprite", Type::Picture, FirstOf({Field<&SpriteRenderer::sprite>(), Field<&Image::sprite>()})},
        {"color", Type::Colour, color},
        {"alpha", Type::Number, FirstOf({Field<&Group::alpha>(), Lane(color, kAlphaLane)})},
        {"fill", Type::Number, Field<&Image::fillAmount>()},
        {"size", Type::Pair, Of<Widget, &Widget::Size, &Widget::SetSize>()},
        {"intensity", Type::Number, Field<&Light::intensity>()},
    };
}

}  // namespace

// A negative lane stands for the whole property. Neither this nor `Write` looks at `life`, so the
// caller has to check it before using the target.
AnimatedValue AnimatedProperty::Access::Read() const {
    if (lane < 0) return read(target);
    return Pack(read(target).numbers[lane]);
}

void AnimatedProperty::Access::Write(const AnimatedValue& value) const {
    if (lane < 0) return write(target, value);
    // Reads the current value first so that the other numbers survive: writing 2 to "scaleX" on a
    // scale of (1, 3, 1) gives (2, 3, 1). Tracks for "x" and "y" can thus run side by side.
    AnimatedValue changed = read(target);
    changed.numbers[lane] = value.numbers.x;
    write(target, changed);
}

const AnimatedProperty* AnimatedProperty::Named(std::string_view name) {
    // Built on the first call and not changed afterwards, so the returned pointers stay valid. An
    // unknown name gives null.
    static const std::vector<AnimatedProperty> properties = AllProperties();
    const auto found = std::ranges::find(properties, name, &AnimatedProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

}  // namespace engine
