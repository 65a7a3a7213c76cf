// META elements that stand in for HTTP headers: a refresh, and the page's encoding.
#pragma once

#include "parser/parser_state.h"

namespace vexa {

// An immediate refresh ends the parse.
void apply_meta(ParserState& state, const Object& element);

}  // namespace vexa
