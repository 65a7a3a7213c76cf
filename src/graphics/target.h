// The current drawing target and colour, which the x_ functions and text use. Only one thread draws at a
// time.
#pragma once

#include "base/colour.h"
#include "graphics/surface.h"

namespace vexa {

Target current_target();
void x_set_window(Target target);

// Sends drawing to another target for as long as it lives.
class TargetGuard {
public:
    explicit TargetGuard(Target target) : previous_(current_target()) { x_set_window(target); }
    TargetGuard(const TargetGuard&) = delete;
    TargetGuard& operator=(const TargetGuard&) = delete;
    ~TargetGuard() { x_set_window(previous_); }

private:
    Target previous_;
};

// While the foreground is kTransparent, no line, rectangle or ellipse is drawn.
void GrSetGCForeground(Colour colour);
void GrSetGCBackground(Colour colour);  // which only the host reads
Colour foreground();

inline void x_setcolor(Colour colour) {
    GrSetGCForeground(colour);
}
inline void x_setfill(Colour colour) {
    GrSetGCBackground(colour);
}

}  // namespace vexa
