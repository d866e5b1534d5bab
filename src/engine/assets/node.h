#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A mistake in a content file or a stored text. The message says where it is and what was expected.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML or JSON text, with the place it came from. The `As...` readers throw `ContentError`.
struct Node {
    enum class Kind {
        Null,
        Plain,    ///< An unquoted YAML scalar: reads as a text, or as the number or truth value it spells.
        Text,     ///< Quoted: only a text.
        Literal,  ///< A JSON number or truth value: never a text.
        List,
        Map,
    };

    Kind kind = Kind::Null;
    std::string key;          ///< Set on the items of a map.
    std::string text;         ///< Of a scalar.
    std::vector<Node> items;  ///< Of a list or map, in written order.
    std::shared_ptr<const std::string> file;
    int line = 0;
    int column = 0;

    static Node Make(Kind kind, std::string text = {});
    static Node ParseYaml(std::string_view yaml, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    bool AsBool() const;
    long long AsInteger() const;
    int AsInt() const;
    double AsDouble() const;
    float AsFloat() const;
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;  ///< Null reads as empty.
    const std::vector<Node>& AsMap() const;   ///< Null reads as empty.

    const Node* Find(std::string_view name) const;  ///< Null when this is no map or has no such key.
    const Node& At(std::string_view name) const;    ///< Fails when the key is missing.

    /// Puts `value` under `name` in a map, replacing any earlier value.
    Node& Set(std::string name, Node value);

    /// Lays a map over this one: maps within it are merged in turn, and any other value replaces the old.
    void Merge(const Node& changes);

    std::string Where() const;  ///< "file:line"
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace engine
