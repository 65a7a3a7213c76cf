// Copying, blending, stretching and tiling between surfaces. Any position or size may be given: everything is
// clipped to the surfaces.
#pragma once

#include "base/geometry.h"
#include "graphics/target.h"

namespace vexa {

// An opaque copy of the source's `part`. Nothing is copied if either corner is negative.
void copy_pixmap(Target target, Point to, Target source, Rect part);

// An opaque copy of the source's `part`, stretched to fill `place`.
void stretch_pixmap(Target target, Rect place, Target source, Rect part);

// Blends the source's `part` onto the current target.
void blend_pixmap(Target source, Rect part, Point to);

// Blends the whole picture, stretched to fill `place`; with `visible`, only what lies within that.
void GrDrawImageToFit(Target target, Rect place, Target picture);
void GrDrawImageToFit(Target target, Rect place, Target picture, Rect visible);

// Covers `area` with copies of the picture. One copy fills `tile`, which may lie anywhere, and the others
// adjoin it on all sides. Only what can be seen costs time.
void tile_image(Target target, Rect area, Target picture, Rect tile);

}  // namespace vexa
