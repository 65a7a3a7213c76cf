// Turning the tokenizer's tags, texts and comments into nodes under the current one.
#pragma once

#include <optional>
#include <string_view>

#include "parser/parser_state.h"
#include "parser/start_tag.h"

namespace vexa {

// A token is the tag's name in upper case, with '/' first for an end tag, and then for each attribute this
// byte and "name" or "name=value".
constexpr char kTokenSeparator = '\0';

// Returns the start tag of an element whose content is not markup.
std::optional<StartTag> take_tag(ParserState& state, std::string_view token);

// That content, before the end tag is taken.
void take_raw_content(ParserState& state, const StartTag& tag, std::string_view content);

void add_text_node(ParserState& state, std::string_view text);
void add_comment_node(ParserState& state, std::string_view text);

}  // namespace vexa
