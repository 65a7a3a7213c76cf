// GIF files are decoded here, with giflib, because DirectFB's own decoder never returns from some damaged
// ones.
#pragma once

#include <optional>

#include "graphics/image.h"
#include "graphics/picture_file.h"
#include "graphics/surface.h"

namespace vexa {

// The size of the canvas of the first frame. Nothing for a file that is malformed there. The file must be at
// its start, and is left anywhere.
std::optional<Size> gif_size(PictureFile& file);

// The first frame, `size` large; empty if that is damaged, or interlaced and refused the memory of its
// whole canvas.
Pixmap decode_gif(PictureFile& file, Size own, Size size, const AskForMemory& ask);

}  // namespace vexa
