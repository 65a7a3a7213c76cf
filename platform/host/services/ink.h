// Blending glyphs into the pixels of a surface.
#pragma once

#include <cstdint>

#include "host/services/glyphs.h"
#include "host/services/locked_surface.h"

namespace vexa::host {

struct Pen {
    const LockedSurface& surface;
    DFBRegion clip;
    uint32_t colour;  // without its alpha
    uint32_t alpha;
    int64_t x;
    int64_t baseline;
};

void stamp(const Pen& pen, const Glyph& glyph);

}  // namespace vexa::host
