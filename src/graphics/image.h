// Decoding picture files, which may come from anywhere.
#pragma once

#include <optional>
#include <string>

#include "graphics/surface.h"

namespace vexa {

// Nothing unless the path names a regular file with a sound header of a picture of at most kPicturePixels,
// neither side longer than kLongestPictureSide. Only its first kLongestPictureFile bytes count. The file is
// read a piece at a time, but not decoded.
std::optional<Size> image_size(const std::string& path);

// Empty unless image_size would give a size and the whole picture is sound. It is decoded at the size it is
// to be drawn at, or at its own where that is smaller either way, and that must fit a surface.
Pixmap load_image(const std::string& path, std::optional<Size> drawn = std::nullopt);

// Releases a picture that was taken out of its Pixmap, if there is one, and clears the pointer.
void free_image(IDirectFBSurface*& picture);

inline Size get_image_size(Target picture) {
    return picture.size();
}

}  // namespace vexa
