// Decoding and drawing the cached pictures of a page.
#pragma once

#include <optional>

#include "page/image_record.h"

namespace vexa {

// The picture's own size if it has arrived and its file has a sound header, or nothing. It is not decoded
// yet.
std::optional<Size> check_image(const ImageRecord* record);

// Onto the current target: stretched, clipped and tiled as the record says. The picture is decoded at the
// size it is drawn at, unless it is larger than its own, and only if it is seen: drawn pictures together,
// with what the decoder of one works in, stay within kDecodedPictureMemory, and those drawn longest ago are
// given up for new ones. False if
// it is there to be drawn but could not be decoded or would not fit that share, so that the caller can
// show it as missing.
bool draw_image(const ImageRecord& record);

// Lets go of the record's picture and forgets its URL.
void clear_image(ImageRecord& record);

}  // namespace vexa
