// The document object, and what scripts do with a document as a whole.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace vexa {

struct Atom;

// Adds the DOM libraries to a context that has its `window`, and returns the new `document`; empty on
// failure.
Object InitializeLib_DOM(ScriptContext& context);

Object window_of(ScriptContext& context);

// The first node of exactly that name in document order: from `start` on through its later siblings, or in
// the whole document.
Object Wrap_Document_findElementsTagName(const Object& start, std::string_view name);
Object Wrap_Document_getElementsByTagName(ScriptContext& context, std::string_view name);

// Makes the node's box the focused one of the current page, without painting or firing a handler. Returns the
// box, or null if there is none that can take the focus.
Atom* Wrap_Node_focus(const Object& node);

// Leaves the text for the parser of the current page to read next.
void write_markup(std::string_view text);

}  // namespace vexa
