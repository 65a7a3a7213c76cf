// Placing a marquee, and painting its content once into the pixmap that is then moved.
#include "base/limits.h"
#include "layout/layout_state.h"
#include "layout/marquee_scroller.h"
#include "layout/paint_job.h"

namespace vexa {
namespace {

constexpr int kVerticalMarqueeHeight = 120;

// What DirectFB keeps of a surface besides its pixels, about: else thousands of tiny marquees would cost
// far more than their pixels.
constexpr size_t kSurfaceRecord = 2 * kKibibyte;

size_t bytes_of(Size size) {
    return size_t{static_cast<size_t>(std::max(size.width, 0))} *
               static_cast<size_t>(std::max(size.height, 0)) * sizeof(Colour) +
           kSurfaceRecord;
}

// Its content, and the screen below as much of it as can show.
size_t memory_needed(const Atom& atom, Size view) {
    return bytes_of(atom.marquee().content_size) +
           bytes_of({std::min(atom.width, view.width), std::min(atom.height, view.height)});
}

void fill_marquee(LayoutState& state, Atom& atom, Budget& painted) {
    Marquee& marquee = atom.marquee();
    const TargetGuard guard(marquee.content);
    const Viewport viewport{.limit = marquee.content.size()};

    for (Atom* inner = &atom; inner != marquee.last;) {
        inner = inner->next;
        paint_atom(*inner, state.page, state.context, viewport, painted);
        inner->flags.hidden = true;
        if (inner->kind != AtomKind::Marquee) continue;

        // It is a still picture now, and its own content is hidden already.
        inner->marquee().content = {};
        inner->marquee().screen_below = {};
        inner = inner->marquee().last;
    }
}

}  // namespace

void open_marquee(LayoutState& state, Atom& atom) {
    Marquee& marquee = atom.marquee();
    if (atom.flags.positioned() || state.marquee_depth >= kMarqueeDepth) {
        // Its content is left to flow as if there were no marquee.
        marquee.last = &atom;
        if (atom.flags.positioned()) {
            place_positioned(state, atom);
            return;
        }
        atom.flags.hidden = true;
        return;
    }

    enter_line(state, atom);
    if (atom.width == 0) {
        atom.width = state.marquee_depth == 0 ? std::max(state.flow.right_limit - atom.left, 0)
                                              : marquee.content_size.width;
    }
    make_room(state, atom);
    state.open_container(atom, *marquee.last);
    ++state.marquee_depth;

    state.flow = state.inner_flow(nullptr, state.flow.right_edge);
    state.flow.right_limit = state.flow.shown_width = marquee.content_size.width;
    state.flow.outer_indent = atom.left;
}

void close_marquee(LayoutState& state, Atom& last) {
    const Container& container = state.open.back();
    Atom& atom = *container.atom;
    Marquee& marquee = atom.marquee();
    layout_finish_line(state);
    marquee.last = &last;
    marquee.content_size.height = state.flow.pen_y;
    if (atom.height == 0) atom.height = marquee.vertical() ? kVerticalMarqueeHeight : state.flow.pen_y;

    state.flow = container.outer;
    add_to_line(state, atom);
    state.marquees.push_back(&atom);

    // One that is inside another never moves, so it is not sent off to its starting place.
    if (--state.marquee_depth > 0) return;
    start_marquee_motion(atom, state.context.hd);
    state.page.layout.marquees.push_back(&atom);
}

void fill_marquees(LayoutState& state) {
    Budget painted{kPixelsPerPainting};
    // They come after the atoms, which the layout's share is first for: past it a marquee shows only its
    // background.
    for (Atom* atom : state.marquees) {
        Marquee& marquee = atom->marquee();
        if (state.page.layout.pool.set_aside(memory_needed(*atom, state.page.view))) {
            marquee.content = GrNewClrmap(marquee.content_size);
        }
        fill_marquee(state, *atom, painted);
    }
}

}  // namespace vexa
