// Placing a DIV, whose content flows within its borders.
#include "layout/layout_state.h"

namespace vexa {
namespace {

// With nothing in it, a block keeps the height it was given and ends the present line, even if it overhangs.
// It only goes to the next where aligning the two would push the rest of the line out to the left.
void place_empty_block(LayoutState& state, Atom& atom) {
    if (atom.width == 0) atom.width = std::max(state.flow.width(), 0);
    atom.height = bounded(atom.height + 2 * atom.block().border);
    enter_line(state, atom);
    if (atom.align.centre || atom.align.right) make_room(state, atom);
    add_to_line(state, atom);
    atom.flags.ends_line = true;
}

}  // namespace

void open_block(LayoutState& state, Atom& atom) {
    const Block& block = atom.block();
    if (block.last == &atom) {
        place_empty_block(state, atom);
        return;
    }

    layout_finish_line(state);
    const Flow outer = state.flow;
    if (atom.width == 0) atom.width = std::max(outer.width(), 0);
    atom.x = outer.left;
    atom.y = outer.pen_y;
    state.anchor_in_flow(atom);
    state.open_container(atom, *block.last);

    state.flow = state.inner_flow(outer.cell, bounded(atom.width - 2 * block.border));
    state.flow.left = bounded(atom.x + block.border);
    state.flow.pen_y = bounded(atom.y + block.border);
    state.flow.outer_indent = outer.outer_indent;
}

void close_block(LayoutState& state, Atom& last, bool ends_with_table) {
    const Container& container = state.open.back();
    Atom& atom = *container.atom;
    layout_finish_line(state);
    const int bottom = bounded(state.flow.pen_y + atom.block().border);
    atom.height = bottom - atom.y;
    atom.block().last = &last;
    last.flags.ends_line = true;

    // What follows an outermost block that ends with a table begins on its bottom border, not below it.
    const bool overlapped = ends_with_table && state.open.size() == 1;
    const int next_y = overlapped ? state.flow.pen_y : bottom;
    state.flow = container.outer;
    state.flow.pen_y = next_y;
}

}  // namespace vexa
