#pragma once

// Records to and from JSON: fields in described order, enumerations as numbers, vectors as {"x", "y"}.

#include <string>
#include <string_view>

#include "engine/assets/decode.h"

namespace engine {

/// Throws `ContentError` when the text is not JSON; `source` names it in messages.
Node ParseJson(std::string_view json, std::string source = "JSON");

/// One line, without spaces.
std::string WriteJson(const Node& node);

/// A number in its shortest form: 0.1, and 1.0 for a whole one.
Node NumberNode(float value);
Node NumberNode(double value);

/// The counterpart of `Decode`. A type it does not know writes itself, with `Node Encode() const`.
template <class T>
Node Encode(const T& value) {
    using namespace detail;
    using Kind = Node::Kind;
    if constexpr (requires { value.Encode(); }) {
        return value.Encode();
    } else if constexpr (std::same_as<T, Node>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return Node::Make(Kind::Literal, value ? "true" : "false");
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return Node::Make(Kind::Literal, std::to_string(static_cast<long long>(value)));
    } else if constexpr (std::floating_point<T>) {
        return NumberNode(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return Node::Make(Kind::Text, std::string(value));
    } else if constexpr (kIs<T, std::vector>) {
        Node list = Node::Make(Kind::List);
        for (const auto& item : value) list.items.push_back(Encode(item));
        return list;
    } else if constexpr (kIs<T, std::optional> || kIs<T, std::shared_ptr> || kIs<T, std::unique_ptr>) {
        return value ? Encode(*value) : Node();
    } else {
        Node map = Node::Make(Kind::Map);
        if constexpr (Vector<T>) {
            for (int i = 0; i < T::length(); ++i) map.Set({"xyz"[i]}, Encode(value[i]));
        } else if constexpr (kIs<T, std::map>) {
            for (const auto& [key, item] : value) map.Set(key, Encode(item));
        } else {
            boost::mp11::mp_for_each<FieldsOf<T>>(
                [&](auto field) { map.Set(field.name, Encode(value.*field.pointer)); });
        }
        return map;
    }
}

template <class T>
std::string ToJson(const T& record) {
    return WriteJson(Encode(record));
}

/// Reads over `record`: missing fields keep their values and unknown ones are skipped. Bad syntax or a value of the
/// wrong type throws `ContentError`, and may leave the record half read.
template <class T>
void FromJson(std::string_view json, T& record) {
    DecodeContext context{.skipUnknownKeys = true};
    Decode(ParseJson(json), record, context);
}

}  // namespace engine
