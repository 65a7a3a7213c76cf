// Decoding the 27 text encodings. Measuring and drawing share one decoder, so they agree on damaged text too.
#pragma once

#include <string_view>

namespace vexa::host {

// Takes one character off the front of a text that is not empty. A damaged one costs one byte. It, and any
// character that needs more than three bytes, comes out as the replacement character.
char32_t take_utf8(std::string_view& text);

}  // namespace vexa::host
