// Reading the selector of a style rule into its normal form: names in upper case, attribute names in lower
// case, no quotes, and no spaces but those that mean something.
#pragma once

#include <string>
#include <string_view>

#include "base/text.h"

namespace vexa {

// In a style sheet, bytes outside ASCII count as white space.
constexpr bool is_css_space(char c) {
    return is_blank(c) || !is_ascii(c);
}

// Takes everything up to and including the next '{' off the front of `sheet`. False if the selector is not
// understood, or has no block.
bool read_selector(std::string_view& sheet, std::string& selector);

}  // namespace vexa
