// Character references in text, attribute values and titles.
#pragma once

#include <string>
#include <string_view>

#include "base/language.h"

namespace vexa {

constexpr size_t kLongestReference = 9;  // with its '&' and ';'

// The text with its references replaced: `text` itself if it has none, else a view of `buffer`.
std::string_view decode_entities(Encoding encoding, std::string_view text, std::string& buffer);

}  // namespace vexa
