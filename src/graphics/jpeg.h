// JPEG files, decoded here with libjpeg a row at a time, and already smaller where the file allows it.
#pragma once

#include "graphics/image.h"
#include "graphics/picture_file.h"
#include "graphics/surface.h"

namespace vexa {

// `file`, at its start, has a sound header of a picture of size `own`; the result is `size` large, and empty
// if the file is damaged, cut short or would need more than the pictures' share of memory. libjpeg keeps its
// own working memory within that share, and does not ask; progressive files go to a reader of our own, which
// asks.
Pixmap decode_jpeg(PictureFile& file, Size own, Size size, const AskForMemory& ask);

}  // namespace vexa
