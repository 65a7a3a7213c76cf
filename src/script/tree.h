// Changing the document tree. A parent's `childNodes` is the truth, and the members that link parents,
// children and siblings are kept in step with it. A refused change returns nothing and changes nothing.
#pragma once

#include "engine/engine.h"

namespace vexa {

bool has_child_nodes(const Object& node);

// Whether the parent can have children, and the child is neither the parent nor above it.
bool can_adopt(const Object& parent, const Object& child);

// Frees the child's id too. The child keeps its sibling members, so a script's loop over them can go on.
Object remove_child(const Object& parent, const Object& child);

// In these three the child first leaves the parent that it has. They return the child, or the one that it
// replaced. Inserting before no reference appends.
Object append_child(const Object& parent, const Object& child);
Object insert_before(const Object& parent, const Object& child, const Object& reference);
Object replace_child(const Object& parent, const Object& child, const Object& old_child);

// For a node that has just been made, and so needs no checks.
void append_new_child(const Object& parent, const Object& child);

// Makes the first `count` items of a list each other's siblings.
void link_siblings(const Object& list, int count);

}  // namespace vexa
