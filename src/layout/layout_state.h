// The work record of placement, and the steps that share it.
//
// Atoms are placed relative to the cell or marquee they are in. Cells only learn their own place when their
// table ends, so what is in them is noted and moved once, at the end: deep nesting costs nothing extra.
#pragma once

#include <algorithm>
#include <vector>

#include "layout/table_layout.h"
#include "page/browser_context.h"

namespace vexa {

struct Line {
    // What positioned atoms have done to the line since the last atom that flowed.
    enum class Interruption : uint8_t { None, Cut, Ended };

    Atom* first = nullptr;  // none between two lines
    int indent = 0;
    int pen_x = 0;
    Interruption interruption = Interruption::None;
};

// The inside of the page, a block, a cell or a marquee, which lines fill from the top.
struct Flow {
    Atom* cell = nullptr;  // that its coordinates are relative to
    int left = 0;
    int right_edge = 0;                // from `left`, like the limit and the pen
    int right_limit = 0;               // of this line; only a marquee's first line has one of its own
    int shown_width = kMaxCoordinate;  // of a marquee's content
    int outer_indent = 0;              // that the content inherits, though it is already behind it
    int pen_y = 0;
    size_t line_start = 0;  // in LayoutState::waiting
    Line line;

    int width() const { return std::min(right_limit, shown_width); }
    int indent_of(const Atom& atom) const { return std::max(atom.left - outer_indent, 0); }
    bool has_room(long long more) const { return line.pen_x + more <= right_limit; }
};

// An open block, table or marquee.
struct Container {
    Atom* atom = nullptr;
    const Atom* end = nullptr;  // the first atom after it, which splitting its last text does not change
    Flow outer;
    size_t first_cell = 0;  // in LayoutState::cells
};

// An atom whose position is still relative to a table or to a cell's content.
struct Anchored {
    Atom* atom = nullptr;
    const Atom* anchor = nullptr;
};

struct LayoutState {
    BrowserContext& context;
    PageRecord& page;
    Flow flow;
    std::vector<Container> open;
    std::vector<Atom*> waiting;      // on a line that is not finished, in this flow or those around it
    std::vector<Atom*> cells;        // of the open tables
    std::vector<Anchored> anchored;  // an anchor comes before what depends on it
    std::vector<Atom*> marquees;     // inner ones first
    int marquee_depth = 0;

    void anchor_in_flow(Atom& atom) {
        if (flow.cell) anchored.push_back({&atom, flow.cell});
    }

    void open_container(Atom& atom, const Atom& last) {
        open.push_back({.atom = &atom, .end = last.next, .outer = flow, .first_cell = cells.size()});
    }

    Flow inner_flow(Atom* cell, int width) const {
        return {.cell = cell, .right_edge = width, .right_limit = width, .line_start = waiting.size()};
    }
};

// ---- Lines ----

// Makes sure that a line is open for an atom that flows.
void enter_line(LayoutState& state, Atom& atom);
// Begins a new line if the atom does not fit on this one, unless it is the first.
void make_room(LayoutState& state, Atom& atom);
void add_to_line(LayoutState& state, Atom& atom);
// Places what is on the line, if there is one, and moves the pen below it.
void layout_finish_line(LayoutState& state);

void place_inline(LayoutState& state, Atom& atom);
void place_positioned(LayoutState& state, Atom& atom);

// Returns the atom to go on with if that is not the next one: a piece of this text or of one before it, or a
// text that has been taken off the line again.
Atom* place_text(LayoutState& state, Atom& atom);

// ---- Containers: each `close` is for the innermost, which the caller then takes off the stack ----

void open_block(LayoutState& state, Atom& atom);
void close_block(LayoutState& state, Atom& last, bool ends_with_table);

void open_table(LayoutState& state, Atom& atom);
void open_cell(LayoutState& state, Atom& atom);
void close_table(LayoutState& state);
// Closes the table with the rows placed before `cut`, the first atom that is not shown; if the table has
// more than one, the row that `cut` is in is left out too. Returns the first atom that is not shown now.
Atom* end_table_early(LayoutState& state, Atom* cut);

void open_marquee(LayoutState& state, Atom& atom);
void close_marquee(LayoutState& state, Atom& last);

// Moves the content of every marquee into its pixmap. The atoms must have their final places.
void fill_marquees(LayoutState& state);

}  // namespace vexa
