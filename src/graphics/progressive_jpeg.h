// Progressive JPEG files, decoded here by a reader of our own. Each scan of such a file goes over the whole
// picture, so every block must be kept until the last scan; libjpeg keeps all 64 coefficients of each, which
// for a photo of 12 megapixels is some 36 MB. This reader keeps only the coefficients that the size it is
// drawn at needs, and of the others only whether they are zero, which later scans must know.
#pragma once

#include "graphics/image.h"
#include "graphics/picture_file.h"
#include "graphics/surface.h"

namespace vexa {

// `file` is at its start and has a sound header of a progressive picture of size `own`, sent by Huffman
// codes; the result is `size` large. Empty if the file is damaged or cut short, or needs memory that `ask`
// refuses. Of a file with more than kScansOfAPicture scans, the picture is what the first of them make.
Pixmap decode_progressive_jpeg(PictureFile& file, Size own, Size size, const AskForMemory& ask);

}  // namespace vexa
