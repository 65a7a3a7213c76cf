// Decoding picture files, which may come from anywhere.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "graphics/surface.h"

namespace vexa {

// Nothing unless the path names a regular file with a sound header of a picture of at most kPicturePixels,
// neither side longer than kLongestPictureSide. Only its first kLongestPictureFile bytes count. The file is
// read a piece at a time, but not decoded.
std::optional<Size> image_size(const std::string& path);

// How a decoder asks for working memory beyond a few rows, such as the whole picture at its own size when
// its rows come out of order, before it takes it: true if `bytes` more may be taken now, until the decoder
// returns. The caller may make room before it answers, as the pictures of pages do by giving up those drawn
// longest ago. A decoder that is told no gives up the picture.
using AskForMemory = std::function<bool(size_t bytes)>;

// The answer where the caller has none of its own: up to the pictures' share, kDecodedPictureMemory.
bool within_the_pictures_share(size_t bytes);

// Empty unless image_size would give a size and the whole picture is sound. It is decoded at the size it is
// to be drawn at, or at its own where that is smaller either way, and that must fit a surface.
Pixmap load_image(const std::string& path, std::optional<Size> drawn = std::nullopt,
                  const AskForMemory& ask = within_the_pictures_share);

// Releases a picture that was taken out of its Pixmap, if there is one, and clears the pointer.
void free_image(IDirectFBSurface*& picture);

inline Size get_image_size(Target picture) {
    return picture.size();
}

}  // namespace vexa
