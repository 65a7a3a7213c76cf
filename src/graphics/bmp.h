// BMP files, which are simple enough to decode here: uncompressed, with a palette or with 16, 24 or 32 bits
// a pixel, where each colour's bits may be named by a mask, stored from the bottom row up or top-down.
#pragma once

#include <optional>

#include "graphics/image.h"
#include "graphics/picture_file.h"
#include "graphics/surface.h"

namespace vexa {

// Nothing for a file that is cut short, malformed or of a kind not listed above. The file must be at its
// start, and is left anywhere.
std::optional<Size> bmp_size(PictureFile& file);

// The result is `size` large; `size` must be no larger than the picture. It needs no working memory beyond
// a row, and does not ask.
Pixmap decode_bmp(PictureFile& file, Size own, Size size, const AskForMemory& ask);

}  // namespace vexa
