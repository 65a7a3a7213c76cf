// The attributes of elements. Each is a node in the element's `attributes`, and its value is mirrored in a
// plain member of the element, which is all that reading it looks at. Names are compared byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

// The parser fills in only `nodeName` and createAttribute only `name`; this is whichever there is.
std::string attribute_name(const Object& attribute);

// Makes the element's member `name` what the attribute's member `value` is.
void mirror_attribute(const Object& element, std::string_view name, const Object& attribute, Name value);

// Those that set or remove an item return the one that is gone.
Object get_named_item(const Object& map, std::string_view name);
Object set_named_item(const Object& map, const Object& attribute);
Object remove_named_item(const Object& map, std::string_view name);

bool has_attributes(const Object& element);

std::optional<std::string> get_attribute(const Object& element, std::string_view name);
void set_attribute(const Object& element, std::string_view name, std::string_view value);
void remove_attribute(const Object& element, std::string_view name);

Object get_attribute_node(const Object& element, std::string_view name);
Object set_attribute_node(const Object& element, const Object& attribute);
Object remove_attribute_node(const Object& element, const Object& attribute);  // the mirror stays

}  // namespace vexa
