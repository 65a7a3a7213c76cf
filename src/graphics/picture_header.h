// The size of a picture, read from its file before a decoder sees it: decoders trust the header, and some
// take the memory for the whole picture as soon as they are made.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "graphics/picture_file.h"

namespace vexa {

// The file must be at its start, which is the format's signature. Each gives nothing for one that is cut
// short or malformed, and leaves the file anywhere.
std::optional<Size> png_size(PictureFile& file);
std::optional<Size> jpeg_size(PictureFile& file);

// The code of a JPEG file's next marker, past stray bytes and padding between segments, as decoders pass
// over them, with the file after it; -1 at the end.
int next_jpeg_marker(PictureFile& file);

}  // namespace vexa
