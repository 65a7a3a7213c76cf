// Gathering atoms into a line, and placing them when it is full.
#include <span>

#include "layout/layout_state.h"

namespace vexa {
namespace {

// Heights count upwards from the foot of the line.
struct LineMetrics {
    // The extremes start at the opposite bounds so that the first atom replaces both. They mean
    // nothing for an empty line, which place_waiting_atoms leaves before measuring.
    int lowest = kMaxCoordinate;
    int highest = -kMaxCoordinate;
    int width = 0;
};

LineMetrics measure_line(std::span<Atom* const> atoms) {
    LineMetrics metrics;
    for (const Atom* atom : atoms) {
        metrics.lowest = std::min(metrics.lowest, atom->top);
        metrics.highest = std::max(metrics.highest, atom->top + atom->height);
        metrics.width = bounded(metrics.width + atom->width);
    }
    return metrics;
}

// Centring wins if both flags are set. The spare room is negative when the atoms are wider than
// the line, and then the shift goes to the left.
int alignment_shift(Alignment align, int spare) {
    if (align.centre) return spare >> 1;
    return align.right ? spare : 0;
}

// The last atom aligns the whole line.
void place_waiting_atoms(LayoutState& state) {
    Flow& flow = state.flow;
    // What waits before `line_start` belongs to unfinished lines of the flows around this one, and
    // must stay there.
    const auto atoms = std::span(state.waiting).subspan(flow.line_start);
    if (atoms.empty()) return;

    const LineMetrics metrics = measure_line(atoms);
    const int spare = flow.width() - flow.line.indent - metrics.width;
    int x = bounded(flow.left + flow.line.indent + alignment_shift(atoms.back()->align, spare));
    for (Atom* atom : atoms) {
        atom->x = x;
        // The atoms share a foot, not a top. With tops of 0 and heights of 20 and 12, `highest` is
        // 20, so they go 0 and 8 below the pen, and the pen then moves down by 20.
        atom->y = bounded(flow.pen_y + metrics.highest - atom->top - atom->height);
        x = bounded(x + atom->width);
        state.anchor_in_flow(*atom);
    }
    flow.pen_y = bounded(flow.pen_y + metrics.highest - metrics.lowest);
    state.waiting.resize(flow.line_start);
}

// Clearing the flag makes a second call harmless, as when make_room enters a new line with the
// same atom.
void settle_percentage(Atom& atom, int whole) {
    if (!atom.flags.percent_width) return;
    atom.width = bounded(1LL * std::max(whole, 0) * atom.width / kWholePercent);
    atom.flags.percent_width = false;
}

}  // namespace

void enter_line(LayoutState& state, Atom& atom) {
    Line& line = state.flow.line;

    // After a cut the atoms go on one line lower, but only in the room that was left.
    if (line.interruption == Line::Interruption::Cut) place_waiting_atoms(state);
    if (line.interruption == Line::Interruption::Ended) layout_finish_line(state);
    line.interruption = Line::Interruption::None;

    if (!line.first) {
        line.first = &atom;
        line.pen_x = line.indent = state.flow.indent_of(atom);
    }
    settle_percentage(atom, state.flow.right_limit - line.indent);
}

void make_room(LayoutState& state, Atom& atom) {
    // An atom that is first on its line would find no more room on another one.
    if (state.flow.has_room(atom.width) || state.flow.line.first == &atom) return;
    layout_finish_line(state);
    enter_line(state, atom);
}

void add_to_line(LayoutState& state, Atom& atom) {
    state.waiting.push_back(&atom);
    state.flow.line.pen_x = bounded(state.flow.line.pen_x + atom.width);
}

void layout_finish_line(LayoutState& state) {
    Flow& flow = state.flow;
    if (flow.line.first) {
        place_waiting_atoms(state);
        // Only a line that was begun uses up a limit of its own.
        flow.right_limit = flow.right_edge;
    }
    flow.line = {};
}

void place_inline(LayoutState& state, Atom& atom) {
    enter_line(state, atom);
    make_room(state, atom);
    // After make_room this is true only for a first atom that is too wide by itself.
    const bool overflows = !state.flow.has_room(atom.width);
    add_to_line(state, atom);
    if (overflows) layout_finish_line(state);
}

void place_positioned(LayoutState& state, Atom& atom) {
    Flow& flow = state.flow;
    settle_percentage(atom, flow.right_limit - atom.left);
    atom.x = atom.left != 0 ? atom.left : bounded(flow.left + flow.line.pen_x);
    atom.y = atom.top != 0 ? atom.top : flow.pen_y;
    state.anchor_in_flow(atom);
    // The larger value is kept, so an Ended line is not turned back into a Cut one.
    flow.line.interruption = std::max(flow.line.interruption, Line::Interruption::Cut);
}

}  // namespace vexa
