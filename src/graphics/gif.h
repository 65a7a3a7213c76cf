// GIF files are decoded here, with giflib, because DirectFB's own decoder never returns from some damaged
// ones.
#pragma once

#include <optional>
#include <string_view>

#include "graphics/surface.h"

namespace vexa {

// The size of the canvas of the first frame. Nothing for a file that is malformed there.
std::optional<Size> gif_size(std::string_view file);

// The first frame, `size` large; empty if that is damaged or too large.
Pixmap decode_gif(std::string_view file, Size size);

}  // namespace vexa
