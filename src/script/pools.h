// The global objects `idpool` and `namepool`, which lead from an id or a name to the first element that had
// it.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace vexa {

void Wrap_DOM_AddElementId(std::string_view id, const Object& element);
void Wrap_DOM_AddElementName(std::string_view name, const Object& element);

// Adds the element to the pool that the attribute is for, if there is one.
void register_by_attribute(const Object& element, std::string_view attribute, std::string_view value);

// Frees the element's id, whichever element the pool has for it.
void Wrap_DOM_RemoveElementId(const Object& element);

Object Wrap_Document_getElementById(ScriptContext& context, std::string_view id);
Object element_by_name(ScriptContext& context, std::string_view name);

}  // namespace vexa
