// The text of text and comment nodes, which they hold twice: as `data` and as `nodeValue`. Offsets and counts
// are in bytes. A count may reach past the end; an offset beyond it, or a negative number, is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/engine.h"

namespace vexa {

void set_data(const Object& node, std::string_view text);

// For a script that assigns one of the two: layout reads `nodeValue`, and scripts read either.
void keep_text_alike(const Object& node, Name assigned);

std::optional<std::string> substring_data(const Object& node, int offset, int count);
void append_data(const Object& node, std::string_view text);
void insert_data(const Object& node, int offset, std::string_view text);
void delete_data(const Object& node, int offset, int count);
void replace_data(const Object& node, int offset, int count, std::string_view text);

// Moves the text from `offset` on into a new node, which follows this one.
Object split_text(const Object& node, int offset);

}  // namespace vexa
