// Decoding and drawing the cached pictures of a page.
#pragma once

#include <optional>

#include "page/image_record.h"

namespace vexa {

// Decodes the record's picture if it has arrived. Returns the picture's own size, or nothing if there is
// none.
std::optional<Size> check_image(const ImageRecord* record);

// Onto the current target: stretched, clipped and tiled as the record says.
void draw_image(const ImageRecord& record);

// Lets go of the record's picture and forgets its URL.
void clear_image(ImageRecord& record);

}  // namespace vexa
