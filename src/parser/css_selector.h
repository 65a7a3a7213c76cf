// Reading the selector of a style rule into its normal form: names in upper case, attribute names in lower
// case, no quotes, and no spaces but those that mean something.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"
#include "base/text.h"

namespace vexa {

// Bytes past ASCII are never white space: they belong to names and values, as letters of the page's alphabet.
constexpr bool is_css_space(char c) {
    return is_blank(c);
}

// Takes everything up to and including the next '{' off the front of `sheet`, which is in the page's
// encoding. False if the selector is not understood, or has no block.
bool read_selector(std::string_view& sheet, std::string& selector, Encoding encoding);

}  // namespace vexa
