// The size of a picture, read from its file before a decoder sees it: decoders trust the header, and some
// take the memory for the whole picture as soon as they are made.
#pragma once

#include <optional>
#include <string_view>

#include "base/geometry.h"

namespace vexa {

// The file must begin with the format's signature. Each gives nothing for one that is cut short or malformed.
std::optional<Size> png_size(std::string_view file);
std::optional<Size> jpeg_size(std::string_view file);

}  // namespace vexa
