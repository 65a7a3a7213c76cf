// Decoding picture files, which may come from anywhere.
#pragma once

#include <string>

#include "graphics/surface.h"

namespace vexa {

// Empty unless the path names a regular file with a sound picture of at most kMaxSurfacePixels.
Pixmap load_image(const std::string& path);

// Releases a picture that was taken out of its Pixmap, if there is one, and clears the pointer.
void free_image(IDirectFBSurface*& picture);

inline Size get_image_size(Target picture) {
    return picture.size();
}

}  // namespace vexa
