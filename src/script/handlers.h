// Event handlers. The text of an event attribute is compiled when its element is parsed, and the function is
// kept on the element under the attribute's name without its first letter: `onclick` becomes `nclick`.
#pragma once

#include <string_view>

#include "engine/engine.h"
#include "page/vocabulary.h"

namespace vexa {

bool is_event_attribute(std::string_view name);

// False, and the element gets no handler, if the text does not compile.
bool browserEventHandler(const Object& element, std::string_view attribute, std::string_view text);

// Empty if the element has none.
Object handler_of(const Object& element, Attr event);

}  // namespace vexa
