// Between the encodings of pages and Unicode, by way of the host's converters. Only the thread that draws
// uses them.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

namespace vexa {

// What cannot be converted comes back as it is.
std::string to_utf8(std::string_view text, Encoding encoding);
std::string from_utf8(std::string_view text, Encoding encoding);

// False, with the text unchanged, if the encoding lacks the character.
bool append_encoded(std::string& text, Encoding encoding, char32_t character);

}  // namespace vexa
