// What the parts of the painter share: one atom on its way to the current drawing target.
#pragma once

#include "graphics/primitives.h"
#include "layout/painter.h"

namespace vexa {

constexpr Colour kBevelLight = 0xFFCCCCCC;
constexpr Colour kBevelDark = 0xFF888888;

// How a document lies on the target.
struct Viewport {
    Point origin;
    Size limit;  // nothing that begins beyond it is painted
};

struct PaintJob {
    const Atom& atom;
    const PageRecord& page;
    const BrowserContext& context;
    Rect box;  // on the target
    bool focused;
    Rect covered;  // will be painted over, so a background can leave it out

    Point at(int dx, int dy) const { return box.corner() + Point{dx, dy}; }
};

Viewport viewport_of(const PageRecord& page);
bool looks_focused(const Atom& atom, const PageRecord& page);

// False if the atom is hidden or out of view, or the pixels are spent.
bool paint_atom(const Atom& atom, const PageRecord& page, const BrowserContext& context,
                const Viewport& viewport, Budget& pixels);

constexpr Rect shrunk(Rect box, int dx, int dy) {
    return {box.left + dx, box.top + dy, box.right - dx, box.bottom - dy};
}

inline void paint_bevel(Rect box, const Bevel& bevel) {
    border3D(box.corner(), {box.right - 1, box.bottom - 1}, bevel);
}

inline void paint_frame(Rect box, Colour colour, int width, Colour fill = kNoColour) {
    paint_bevel(box, {.fill = fill, .light = colour, .dark = colour, .width = width});
}

inline void paint_bar(Rect area, Colour colour) {
    x_setcolor(colour);
    x_bar(area);
}

// Through all four sides as they are given, `right` and `bottom` included.
void paint_outline(Rect corners, Colour colour);

void paint_marquee(const PaintJob& job);
void paint_control(const PaintJob& job);

}  // namespace vexa
