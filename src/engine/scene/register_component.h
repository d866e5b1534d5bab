#pragma once

// Makes a component class known to content files. Include it in source files only.

#include <memory>
#include <typeindex>

#include "engine/assets/decode.h"
#include "engine/core/multicast.h"
#include "engine/scene/scene_object.h"

/// Write it once in the class's source file, inside its namespace. `Base` is the nearest base class (unregistered
/// templates such as `LazySingleton<T>` are written as `Component`). The rest are the public fields that content may
/// set and the public methods that a `Handler` may call; a base's own are inherited.
///
/// A class whose hooks must run before or after others' declares `static constexpr int kHookOrder`; lower runs earlier,
/// and the default is 0.
#define REGISTER_COMPONENT(Type, Base, ...)        \
    BOOST_DESCRIBE_STRUCT(Type, (), (__VA_ARGS__)) \
    [[maybe_unused]] static const bool kRegistered##Type = ::engine::RegisterComponent<Type, Base>(#Type)

namespace engine {

/// What content can do with one component class.
struct ComponentClass {
    /// A field has `decode`; a method has `bind`, whose argument is null when content gives none.
    struct Member {
        std::string_view name;
        void (*decode)(Component&, const Node&, DecodeContext&) = nullptr;
        Action (*bind)(Component&, const Node& argument, DecodeContext&) = nullptr;
    };

    std::string name;
    std::type_index type;
    std::type_index base;
    int hookOrder = 0;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< Null for an abstract class.
    std::vector<Member> members;

    static void Register(ComponentClass description);
    static const ComponentClass* Named(std::string_view name);
    static const ComponentClass* Of(std::type_index type);

    const Member* FindMember(std::string_view memberName) const;  ///< Its own, or a base's.
    bool IsA(const ComponentClass& other) const;
};

namespace detail {

template <class T, class Owner, class Result>
Action BindMethod(T& target, Result (Owner::*method)(), const Node& argument, DecodeContext&) {
    if (!argument.IsNull()) argument.Fail("this handler takes no argument");
    return [&target, method] { (target.*method)(); };
}

template <class T, class Owner, class Result, class Parameter>
Action BindMethod(T& target, Result (Owner::*method)(Parameter), const Node& argument, DecodeContext& context) {
    using Value = std::remove_cvref_t<Parameter>;
    using Pointee = std::remove_pointer_t<Value>;
    if (argument.IsNull()) argument.Fail("this handler takes an argument");
    if constexpr (std::is_base_of_v<Tracked, Pointee>) {
        Handle<Pointee> object;
        Decode(argument, object, context);
        if constexpr (std::is_pointer_v<Value>) {
            return [&target, method, object] { (target.*method)(object); };
        } else {
            return [&target, method, object] { (target.*method)(*object); };
        }
    } else {
        std::conditional_t<std::same_as<Value, std::string_view>, std::string, Value> value{};
        Decode(argument, value, context);
        return [&target, method, value] { (target.*method)(value); };
    }
}

template <class T, class Described>
ComponentClass::Member DescribeMember() {
    ComponentClass::Member member{.name = Described::name};
    if constexpr (std::is_member_function_pointer_v<std::remove_cv_t<decltype(Described::pointer)>>) {
        member.bind = [](Component& component, const Node& argument, DecodeContext& context) {
            return BindMethod(static_cast<T&>(component), Described::pointer, argument, context);
        };
    } else {
        member.decode = [](Component& component, const Node& node, DecodeContext& context) {
            Decode(node, static_cast<T&>(component).*Described::pointer, context);
        };
    }
    return member;
}

template <class T, template <class...> class List, class... Described>
std::vector<ComponentClass::Member> DescribeMembers(List<Described...>) {
    return {DescribeMember<T, Described>()...};
}

}  // namespace detail

template <class T, class Base>
bool RegisterComponent(const char* name) {
    static_assert(std::is_base_of_v<Base, T>);
    using Members = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_any_member>;
    ComponentClass description{.name = name, .type = typeid(T), .base = typeid(Base)};
    description.members = detail::DescribeMembers<T>(Members());
    if constexpr (requires { T::kHookOrder; }) description.hookOrder = T::kHookOrder;
    if constexpr (std::is_default_constructible_v<T>) {
        description.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    ComponentClass::Register(std::move(description));
    return true;
}

}  // namespace engine
