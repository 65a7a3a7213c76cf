/*
 * Holds the current target as a plain word, and Target::from_word finds out again at each reading
 * whether it is a window or a surface.
 */
#include "graphics/target.h"

#include "vexa/vexa.h"

void* qor_window;
GrProfile gr_profile = {.foreground = vexa::kWhite};

namespace vexa {

Target current_target() {
    return Target::from_word(qor_window);
}

// The word carries no Alpha, so an Opaque pixmap comes back from current_target() as Mixed.
void x_set_window(Target target) {
    qor_window = target.word();
}

void GrSetGCForeground(Colour colour) {
    gr_profile.foreground = colour;
}

void GrSetGCBackground(Colour colour) {
    gr_profile.background = colour;
}

Colour foreground() {
    return gr_profile.foreground;
}

}  // namespace vexa
