/*
 * Turns JSON text into a tree of nodes and back. Reading lets the library build its own tree
 * first, which ToNode copies into nodes that all share one source name; writing appends the text
 * recursively to a single string. Both directions keep the order of map entries, and a parse
 * failure leaves as a ContentError under the source's name.
 */
#include "engine/assets/json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Far beyond any record, and shallow enough that a hostile text cannot exhaust the stack.
constexpr int kDeepest = 64;

Node ToNode(const Json& json, const std::shared_ptr<const std::string>& source) {
    Node node{.file = source};
    if (json.is_structured()) {
        node.kind = json.is_object() ? Node::Kind::Map : Node::Kind::List;
        for (const auto& entry : json.items()) {
            node.items.push_back(ToNode(entry.value(), source));
            if (node.IsMap()) node.items.back().key = entry.key();
        }
    } else if (json.is_string()) {
        node.kind = Node::Kind::Text;
        node.text = json.get<std::string>();
    } else if (!json.is_null()) {
        node.kind = Node::Kind::Literal;
        node.text = json.dump();
    }
    return node;
}

std::string Quoted(const std::string& text) {
    // Invalid UTF-8 is replaced with U+FFFD, where the library's default handler would throw.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Write(const Node& node, std::string& out) {
    if (node.IsNull()) {
        out += "null";
    } else if (node.IsScalar()) {
        // A literal is stored in its JSON spelling and goes out bare; plain and quoted YAML
        // scalars both become strings.
        out += node.kind == Node::Kind::Literal ? node.text : Quoted(node.text);
    } else {
        out += node.IsMap() ? '{' : '[';
        for (const Node& item : node.items) {
            if (&item != &node.items.front()) out += ',';
            if (node.IsMap()) out += Quoted(item.key) + ':';
            Write(item, out);
        }
        out += node.IsMap() ? '}' : ']';
    }
}

template <class Number>
Node ShortestForm(Number value) {
    // JSON has no infinity or NaN, so both are written as 0.0.
    std::string text = fmt::format("{}", std::isfinite(value) ? value : 0);
    // A whole number may format without a point, so "3" becomes "3.0", while "1e+20" is left as it
    // is.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return Node::Make(Node::Kind::Literal, std::move(text));
}

}  // namespace

Node ParseJson(std::string_view json, std::string source) {
    const Node whole{.file = std::make_shared<const std::string>(std::move(source))};
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // The ContentError thrown here is no Json::exception, so it passes the catch below and
        // keeps its own message.
        if (depth > kDeepest) whole.Fail("nested too deeply");
        return true;
    };
    try {
        return ToNode(Json::parse(json, limitDepth), whole.file);
    } catch (const Json::exception&) {
        whole.Fail("not valid JSON");
    }
}

std::string WriteJson(const Node& node) {
    std::string out;
    Write(node, out);
    return out;
}

Node NumberNode(float value) {
    return ShortestForm(value);
}
Node NumberNode(double value) {
    return ShortestForm(value);
}

}  // namespace engine
