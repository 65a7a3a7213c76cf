// Writing a Unicode character in a page's encoding.
#pragma once

#include <string>

#include "base/language.h"

namespace vexa {

// False, with the text unchanged, if the encoding lacks the character.
bool append_encoded(std::string& text, Encoding encoding, char32_t character);

}  // namespace vexa
