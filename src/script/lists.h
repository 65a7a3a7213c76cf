// The lists of the document: objects with items at 0, 1, ... and a `length`. A script can make `length` say
// anything, so every loop here also ends at the first gap, and a change cuts the list off there.
#pragma once

#include <optional>

#include "engine/engine.h"

namespace vexa {

inline Object children_of(const Object& node) {
    return seGetObjectEx(node, Name::childNodes);
}

inline Object attributes_of(const Object& element) {
    return seGetObjectEx(element, Name::attributes);
}

// `length` if there is an item just before it, which takes no counting; otherwise item_count.
int list_end(const Object& list);

// Empty outside 0 to `length` - 1.
Object item_at(const Object& list, int index);

std::optional<int> index_of(const Object& list, const Object& item);

// Returns the index that the item got.
int append_item(const Object& list, const Object& item);

// These two return the item, or nothing for an index outside the list.
Object insert_item(const Object& list, const Object& item, int index);
Object remove_item(const Object& list, int index);

// Returns the item replaced. With an index outside the list the item is added at the nearer end.
Object set_item(const Object& list, const Object& item, int index);

}  // namespace vexa
