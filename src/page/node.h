// What the browser keeps in the nodes of a document, which are objects of the page's script context. Scripts
// can put anything into a node's members, so whoever follows them must expect cycles and wild lengths.
#pragma once

#include "engine/engine.h"
#include "page/vocabulary.h"

namespace vexa {

struct Atom;

inline Tag tag_of(const Object& node) {
    const uint32_t code = node ? node.slots().tag_code : 0;
    return code <= static_cast<uint32_t>(Tag::Document) ? static_cast<Tag>(code) : Tag::Unknown;
}

inline Attr attribute_of(const Object& node) {
    return node ? static_cast<Attr>(node.slots().tag_code) : Attr::Unknown;
}

inline void set_code(const Object& node, Tag tag) {
    if (node) node.slots().tag_code = static_cast<uint32_t>(tag);
}

inline void set_code(const Object& node, Attr attribute) {
    if (node) node.slots().tag_code = static_cast<uint32_t>(attribute);
}

// The node's box in the present layout, if it has one. PagePool::bind sets it.
inline Atom* box_of(const Object& node) {
    return node ? static_cast<Atom*>(node.slots().render_node) : nullptr;
}

// A script may have made it anything.
inline int stated_length(const Object& list) {
    return seGetNumberEx(list, Name::length).value_or(0);
}

// How many items a list really has: its `length`, but no further than its first gap.
int item_count(const Object& list);

}  // namespace vexa
