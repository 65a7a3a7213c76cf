// GIF files are decoded here, with giflib, because DirectFB's own decoder never returns from some damaged
// ones.
#pragma once

#include <string_view>

#include "graphics/surface.h"

namespace vexa {

// The first frame; empty if that is damaged or too large.
Pixmap decode_gif(std::string_view file);

}  // namespace vexa
