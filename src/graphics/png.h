// PNG files, decoded here with libpng a row at a time, so that they can be made smaller as they come.
#pragma once

#include "graphics/image.h"
#include "graphics/picture_file.h"
#include "graphics/surface.h"

namespace vexa {

// `file`, at its start, has a sound header of a picture of size `own`; the result is `size` large, and empty
// if the file is damaged. An interlaced one asks for its whole size first.
Pixmap decode_png(PictureFile& file, Size own, Size size, const AskForMemory& ask);

}  // namespace vexa
