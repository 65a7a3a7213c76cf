// Making the nodes of a document as the parser meets them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

enum class NodeType : uint8_t {
    Element = 1,
    Attribute = 2,
    Text = 3,
    Comment = 8,
    Document = 9,
    Fragment = 11
};

// Appends a new node to `parent`, or puts an attribute at `index` of the element `parent`. The caller sets
// the node's code, and after the last attribute the length of the element's `attributes`.
Object DOM_create_node(NodeType type, std::string_view name, std::optional<std::string_view> value,
                       const Object& parent, int index = 0);

}  // namespace vexa
