#include "layout/layout_state.h"

namespace vexa {
namespace {

// With nothing in it, a block keeps the height it was given and stands on a line like a picture.
void place_empty_block(LayoutState& state, Atom& atom) {
    if (atom.width == 0) atom.width = std::max(state.flow.width(), 0);
    atom.height = bounded(atom.height + 2 * atom.block().border);
    place_inline(state, atom);
    atom.flags.ends_line = true;
}

}  // namespace

void open_block(LayoutState& state, Atom& atom) {
    const Block& block = atom.block();
    if (block.last == &atom) return place_empty_block(state, atom);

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

void close_block(LayoutState& state, Atom& last) {
    const Container& container = state.open.back();
    Atom& atom = *container.atom;
    layout_finish_line(state);
    const int bottom = bounded(state.flow.pen_y + atom.block().border);
    atom.height = bottom - atom.y;
    atom.block().last = &last;
    last.flags.ends_line = true;

    state.flow = container.outer;
    state.flow.pen_y = bottom;
}

}  // namespace vexa
