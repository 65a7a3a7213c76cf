// Copies of nodes. A copy belongs to no parent, and has neither event handlers nor a link to any methods.
#pragma once

#include "engine/engine.h"

namespace vexa {

Object clone_node(const Object& node, bool deep);

// A new list of deep copies.
Object clone_children(const Object& owner);

// A new map of copies that belong to no element.
Object clone_attributes(const Object& element);

// An object with the same members, whatever they are.
Object replica_node_object(const Object& source);

// Stores such a copy, which also gets a copy of what the source is linked to, as a member of `target`.
void replica_node_object(const Object& source, const Object& target, Key member);

}  // namespace vexa
