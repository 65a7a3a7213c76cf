// The one pass that splits a page into text, comments, tags and raw content, and hands each to the tree
// builder. Markup that does not end is shown as text.
#pragma once

#include <string>

#include "parser/parser_state.h"

namespace vexa {

void html_tokenize(ParserState& state, std::string text);

}  // namespace vexa
