// Making the nodes of a document. Each context keeps a blank node of every kind, and a new node is a copy of
// it: a page has thousands, and copying is many times faster than running a setup.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

enum class NodeType : int32_t {
    None = 0,
    Element = 1,
    Attribute = 2,
    Text = 3,
    Comment = 8,
    Document = 9,
    Fragment = 11
};

constexpr std::string_view kTextNodeName = "#text";
constexpr std::string_view kCommentNodeName = "#comment";

inline NodeType node_type(const Object& node) {
    return static_cast<NodeType>(seGetNumberEx(node, Name::nodeType).value_or(0));
}

inline void set_node_type(const Object& node, NodeType type) {
    sePutNumberEx(node, Name::nodeType, static_cast<int32_t>(type));
}

// Once for each context, when it has its libraries.
void make_blank_nodes(ScriptContext& context);

Object make_node_list(ScriptContext& context);
Object make_attribute_map(ScriptContext& context);

// ---- For the parser ----

// Appends a new node to `parent`, or puts an attribute at `index` of the element `parent`. The caller sets
// the node's code, and after the last attribute the length of the element's `attributes`.
Object DOM_create_node(NodeType type, std::string_view name, std::optional<std::string_view> value,
                       const Object& parent, int index = 0);

// The parent also gets the child as its member `name`, unless that is empty.
void DOM_append_child(const Object& parent, const Object& child, std::string_view name);

enum class EmptyText : uint8_t { Counts, IsAbsent };

// The member only if it is a string. A number in its place is reported on standard output.
std::optional<std::string> seGetStringDOM(const Object& object, Key key, EmptyText empty);

// ---- For scripts. These nodes have their codes, no parent and no link to any methods. ----

Object make_element(ScriptContext& context, std::string_view name, const Object& document);
Object make_attribute(ScriptContext& context, std::string_view name, const Object& document);
Object make_text(ScriptContext& context, std::string_view text, const Object& document);
Object make_comment(ScriptContext& context, std::string_view text, const Object& document);
Object make_cdata_section(ScriptContext& context, std::string_view text, const Object& document);
Object make_fragment(ScriptContext& context, const Object& document);

}  // namespace vexa
