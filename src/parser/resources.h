// What elements bring in while the page is parsed. Pictures are only queued; style sheets and scripts are
// waited for, and take effect before the next tag is read.
#pragma once

#include <string_view>

#include "parser/parser_state.h"
#include "parser/start_tag.h"

namespace vexa {

// At the start tag: its pictures or its style sheet.
void load_resources(ParserState& state, const StartTag& tag);

// At the end tag of a SCRIPT: the file that it names, or else its content.
void run_script(ParserState& state, const StartTag& tag, std::string_view content);

}  // namespace vexa
