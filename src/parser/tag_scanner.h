// Reading the inside of one tag into the token that the tree builder takes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// `text` begins after the '<'. Returns how much of it the tag takes up, with its '>', or nothing if the tag
// does not end within it.
std::optional<size_t> scan_tag(std::string_view text, std::string& token);

}  // namespace vexa
