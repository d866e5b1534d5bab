/*
 * Reads YAML into a tree of nodes and gives checked access to such a tree, whatever it was made
 * from. The parser sends events to YamlReader, which keeps a stack of unfinished containers; a
 * finished value goes through Add into the innermost one, or becomes the document when the stack
 * is empty. The typed readers check kind and spelling only when a value is asked for, and their
 * failures end in Fail, which puts the place before the message.
 */
#include "engine/assets/node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

/// Builds nodes straight from the parser's events, which is several times faster than going through its own tree.
class YamlReader : public YAML::EventHandler {
public:
    Node document;

    explicit YamlReader(std::shared_ptr<const std::string> file) : file(std::move(file)) { document.file = this->file; }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, Node::Kind::Null), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchored container is recorded only when it closes, so an alias met inside it finds
        // nothing yet. A found node is copied with its whole subtree.
        const auto found = anchored.find(anchor);
        if (found == anchored.end()) At(mark, Node::Kind::Null).Fail("an alias stands inside its own anchor");
        Add(found->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser gives the tag "?" to an unquoted scalar without an explicit tag; quoted or
        // tagged ones can only be read as text.
        Node node = At(mark, tag == "?" ? Node::Kind::Plain : Node::Kind::Text);
        node.text = value;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Node::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    struct Container {
        Node node;
        YAML::anchor_t anchor;
        std::optional<Node> key;
    };

    Node At(const YAML::Mark& mark, Node::Kind kind) const {
        return {.kind = kind, .file = file, .line = mark.line + 1, .column = mark.column + 1};
    }

    void Close() {
        // The container leaves the stack before Add runs, so that it lands in its parent and not
        // in itself.
        Container closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchored[anchor] = node;
        if (open.empty()) {
            document = std::move(node);
            return;
        }
        Container& container = open.back();
        // In a map, nodes arrive as key, value, key, value: a node that finds no key waiting is
        // itself the key. AsText refuses nulls, lists and maps as keys.
        if (container.node.IsMap() && !container.key) {
            if (container.node.Find(node.AsText())) node.Fail(fmt::format("the key '{}' is written twice", node.text));
            container.key = std::move(node);
            return;
        }
        // The exchange empties the waiting key, so the next node is taken as a key again. The
        // value gets the key's position, so messages about it point to where the key stands, even
        // when the value was copied from an alias.
        if (const std::optional<Node> key = std::exchange(container.key, std::nullopt)) {
            node.key = key->text;
            node.line = key->line;
            node.column = key->column;
        }
        container.node.items.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Node> anchored;
};

bool IsUnquoted(const Node& node) {
    return node.kind == Node::Kind::Plain || node.kind == Node::Kind::Literal;
}

[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    std::string found =
        fmt::format(fmt::runtime(node.kind == Node::Kind::Text ? "the text \"{}\"" : "'{}'"), node.text);
    if (!node.IsScalar()) found = node.IsNull() ? "nothing" : node.IsList() ? "a list" : "a map";
    node.Fail(
        fmt::format("expected {}{}, found {}", expected, node.key.empty() ? "" : " for '" + node.key + "'", found));
}

template <class Number>
Number ReadNumber(const Node& node, std::string_view expected) {
    std::string_view text = node.text;
    // from_chars takes no leading plus sign, so "+5" is read as "5".
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be used up: "12px", or "1.5" read as an integer, stops early and fails.
    // Out-of-range values come back as an error, and "inf" and "nan" parse but are refused as not
    // finite.
    if (!IsUnquoted(node) || error != std::errc() || end != text.end() || !std::isfinite(value)) {
        FailExpecting(node, expected);
    }
    return value;
}

}  // namespace

Node Node::Make(Kind kind, std::string text) {
    return {.kind = kind, .text = std::move(text)};
}

Node Node::ParseYaml(std::string_view yaml, std::string fileName) {
    const auto file = std::make_shared<const std::string>(std::move(fileName));
    std::istringstream stream{std::string(yaml)};
    YamlReader reader(file);
    try {
        YAML::Parser(stream).HandleNextDocument(reader);
    } catch (const YAML::Exception& error) {
        // An error without a position has line -1, which becomes 0 here, and Where then leaves the
        // line out.
        Node{.file = file, .line = error.mark.line + 1}.Fail(error.msg);
    }
    // A text without a document sends no events, so this stays a null node that knows its file.
    return std::move(reader.document);
}

bool Node::AsBool() const {
    if (!IsUnquoted(*this) || (text != "true" && text != "false")) FailExpecting(*this, "true or false");
    return text == "true";
}

long long Node::AsInteger() const {
    return ReadNumber<long long>(*this, "a whole number");
}
int Node::AsInt() const {
    return ReadNumber<int>(*this, "a whole number");
}
double Node::AsDouble() const {
    return ReadNumber<double>(*this, "a number");
}
float Node::AsFloat() const {
    return ReadNumber<float>(*this, "a number");
}

const std::string& Node::AsText() const {
    if (kind != Kind::Plain && kind != Kind::Text) FailExpecting(*this, "a text");
    return text;
}

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return items;
}

const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    for (const Node& item : items) {
        if (item.key == name) return &item;
    }
    return nullptr;
}

const Node& Node::At(std::string_view name) const {
    // Refuses other kinds first; a null passes and then fails for the missing key.
    AsMap();
    if (const Node* item = Find(name)) return *item;
    Fail(fmt::format("expected the key '{}'", name));
}

Node& Node::Set(std::string name, Node value) {
    kind = Kind::Map;
    value.key = std::move(name);
    for (Node& item : items) {
        // Replacing in place keeps the entry's position among the items.
        if (item.key == value.key) return item = std::move(value);
    }
    return items.emplace_back(std::move(value));
}

// For example, {a: {x: 1, y: 2}, b: [1, 2]} merged with {a: {y: 3}, b: [4]} gives {a: {x: 1, y:
// 3}, b: [4]}. A null `changes` alters nothing, but a null value inside it replaces the old one.
void Node::Merge(const Node& changes) {
    for (const Node& change : changes.AsMap()) {
        const auto old = std::ranges::find(items, change.key, &Node::key);
        if (old != items.end() && old->IsMap() && change.IsMap()) {
            old->Merge(change);
        } else {
            Set(change.key, change);
        }
    }
}

std::string Node::Where() const {
    if (!file) return "(made in code)";
    return line > 0 ? fmt::format("{}:{}", *file, line) : *file;
}

void Node::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace engine
