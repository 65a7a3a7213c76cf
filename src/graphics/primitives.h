// Lines, rectangles, bevels and ellipses in the foreground colour, blended by its alpha. Any position or size
// may be given: what lies outside the target is clipped and what is empty is skipped.
#pragma once

#include "base/colour.h"
#include "base/geometry.h"
#include "graphics/target.h"

namespace vexa {

void GrLine(Target target, Point from, Point to);  // both ends included
void GrRect(Target target, Rect outline);
void GrFillRect(Target target, Rect area);
void GrEllipse(Target target, Point centre, Size radii);
void GrFillEllipse(Target target, Point centre, Size radii);

// ---- On the current target ----

void x_line(Point from, Point to);
void x_rect(Rect outline);
void x_bar(Rect area);
void x_circle(Point centre, int radius);  // filled
void x_disc(Point centre, int radius);    // outline
inline void x_pattern_bar() {}            // there are no patterns, so it draws nothing

// A colour that is kNoColour is left out.
struct Bevel {
    Colour fill = kNoColour;
    Colour light = kNoColour;  // the top and left edges
    Colour dark = kNoColour;   // the bottom and right edges
    int width = 0;
};

// Both corners belong to the box. The last colour used stays the foreground.
void border3D(Point top_left, Point bottom_right, const Bevel& bevel);

}  // namespace vexa
