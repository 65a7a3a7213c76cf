// Where an element goes in the tree: the ends and the table parts that a tag implies, and the tags that have
// no place where they stand.
#pragma once

#include <string_view>

#include "parser/parser_state.h"

namespace vexa {

// Moves the current node to where the tag's element belongs. False if the tag is to be dropped.
bool apply_context_rule(ParserState& state, Tag tag);

// Under the current node, which stays the current one.
Object create_element(ParserState& state, std::string_view name, Tag tag);

void close_element(ParserState& state, Tag tag);

}  // namespace vexa
