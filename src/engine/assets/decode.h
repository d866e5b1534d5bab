#pragma once

// Fills values from parsed content or JSON. Heavy on templates: include it in source files, not in headers.

#include <array>
#include <boost/describe/bases.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/assets/node.h"
#include "engine/core/color.h"
#include "engine/core/describe.h"
#include "engine/core/math.h"

namespace engine {

class SceneObject;

/// What a value is being read for.
struct DecodeContext {
    SceneObject* owner = nullptr;  ///< Where object paths start; without it they are mistakes.
    SceneObject* scope = nullptr;  ///< The outermost object a path may search; null for the whole world.
    bool skipUnknownKeys = false;
};

/// Reads `node` over `value`: keys that a map leaves out keep their values. Throws `ContentError`.
///
/// It knows numbers, texts, enumerations, vectors, colours, lists, maps by text, optionals, smart pointers, handles,
/// assets and described records. Any other type reads itself, with `void Decode(const Node&, DecodeContext&)`.
template <class T>
void Decode(const Node& node, T& value, DecodeContext& context);

/// The asset of that name, shared by all who ask. A type finds its own file with
/// `static std::shared_ptr<T> Load(std::string_view name)`; without that it is decoded from "<name>.yaml".
template <class T>
Asset<T> LoadAsset(std::string_view name);

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept DecodesItself = requires(T value, const Node& node, DecodeContext& context) {
    value.Decode(node, context);
};
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Vector = requires {
    T::length();
};

template <class T>
using FieldsOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

struct EnumMember {
    const char* name;
    long long value;
};

long long DecodeEnum(const Node& node, std::span<const EnumMember> members);
Color DecodeColor(const Node& node);
std::array<const Node*, 3> VectorParts(const Node& node, int length);
[[noreturn]] void FailUnknownKey(const Node& entry);
SceneObject& ResolveObject(const Node& path, const DecodeContext& context);
void* ResolveComponent(const Node& path, const DecodeContext& context, const std::type_info& type,
                       void* (*find)(SceneObject&));
std::string InlineAssetName(const Node& node);

template <class E, template <class...> class List, class... Members>
constexpr auto EnumMembers(List<Members...>) {
    return std::array<EnumMember, sizeof...(Members)>{{{Members::name, static_cast<long long>(Members::value)}...}};
}

template <class E>
constexpr auto EnumMembers() {
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        return EnumMembers<E>(boost::describe::describe_enumerators<E>());
    } else {
        return std::array<EnumMember, 0>();
    }
}

template <class T, template <class...> class List, class... Fields>
bool DecodeField(const Node& entry, T& record, [[maybe_unused]] DecodeContext& context, List<Fields...>) {
    return ((entry.key == Fields::name && (Decode(entry, record.*Fields::pointer, context), true)) || ...);
}

template <class T>
void DecodeReference(const Node& node, Handle<T>& handle, DecodeContext& context) {
    if (node.IsNull()) {
        handle = nullptr;
    } else if constexpr (std::same_as<T, SceneObject>) {
        handle = &ResolveObject(node, context);
    } else {
        const auto find = [](auto& object) -> void* { return object.template Get<T>(); };
        handle = static_cast<T*>(ResolveComponent(node, context, typeid(T), find));
    }
}

template <class T>
std::shared_ptr<T> DecodeNew(const Node& node) {
    auto value = std::make_shared<T>();
    DecodeContext context;
    Decode(node, *value, context);
    return value;
}

template <class T>
void DecodeAsset(const Node& node, Asset<T>& asset) {
    if (node.IsNull()) {
        asset = nullptr;
        return;
    }
    if constexpr (Record<T> || DecodesItself<T>) {
        if (!node.IsScalar()) {
            const auto make = [&] { return DecodeNew<T>(node); };
            asset = std::static_pointer_cast<T>(Content::Get().Cached(typeid(T), InlineAssetName(node), make));
            return;
        }
    }
    const std::string& name = node.AsText();
    try {
        asset = LoadAsset<T>(name);
    } catch (const ContentError& error) {
        node.Fail(error.what());
    }
}

}  // namespace detail

/// Reads the described fields of a record. A type that decodes itself can call this and then do the rest.
template <class T>
void DecodeFields(const Node& node, T& record, DecodeContext& context) {
    for (const Node& entry : node.AsMap()) {
        const bool known = detail::DecodeField(entry, record, context, detail::FieldsOf<T>());
        if (!known && !context.skipUnknownKeys) detail::FailUnknownKey(entry);
    }
}

/// The name of a described enumeration's member, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    for (const detail::EnumMember& member : detail::EnumMembers<E>()) {
        if (member.value == static_cast<long long>(value)) return member.name;
    }
    return std::to_string(static_cast<long long>(value));
}

template <class T>
void Decode(const Node& node, T& value, DecodeContext& context) {
    using namespace detail;
    if constexpr (kIs<T, Handle>) {
        DecodeReference(node, value, context);
    } else if constexpr (kIs<T, Asset>) {
        DecodeAsset(node, value);
    } else if constexpr (DecodesItself<T>) {
        value.Decode(node, context);
    } else if constexpr (std::same_as<T, bool>) {
        value = node.AsBool();
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(node.AsInteger())) node.Fail("the number is out of range");
        value = static_cast<T>(node.AsInteger());
    } else if constexpr (std::same_as<T, float>) {
        value = node.AsFloat();
    } else if constexpr (std::same_as<T, double>) {
        value = node.AsDouble();
    } else if constexpr (std::is_enum_v<T>) {
        static constexpr auto kMembers = EnumMembers<T>();
        value = static_cast<T>(DecodeEnum(node, kMembers));
    } else if constexpr (std::same_as<T, std::string>) {
        value = node.IsNull() ? std::string() : node.AsText();
    } else if constexpr (std::same_as<T, Node>) {
        value = node;
    } else if constexpr (std::same_as<T, Color>) {
        value = DecodeColor(node);
    } else if constexpr (Vector<T>) {
        const auto parts = VectorParts(node, T::length());
        for (int i = 0; i < T::length(); ++i) {
            if (parts[i]) Decode(*parts[i], value[i], context);
        }
    } else if constexpr (kIs<T, std::vector>) {
        T list;
        for (const Node& item : node.AsList()) {
            typename T::value_type element{};
            Decode(item, element, context);
            list.push_back(std::move(element));
        }
        value = std::move(list);
    } else if constexpr (kIs<T, std::map>) {
        for (const Node& entry : node.AsMap()) Decode(entry, value[entry.key], context);
    } else if constexpr (kIs<T, std::optional>) {
        if (node.IsNull()) return value.reset();
        Decode(node, value ? *value : value.emplace(), context);
    } else if constexpr (kIs<T, std::shared_ptr> || kIs<T, std::unique_ptr>) {
        if (!value) value = std::make_unique<typename T::element_type>();
        Decode(node, *value, context);
    } else {
        static_assert(Record<T>, "describe this type, or give it a Decode method");
        DecodeFields(node, value, context);
    }
}

template <class T>
Asset<T> LoadAsset(std::string_view name) {
    const auto make = [name]() -> std::shared_ptr<void> {
        if constexpr (requires { T::Load(name); }) {
            return T::Load(name);
        } else {
            return detail::DecodeNew<T>(Content::Get().Yaml(std::string(name) + ".yaml"));
        }
    };
    return std::static_pointer_cast<T>(Content::Get().Cached(typeid(T), name, make));
}

}  // namespace engine
