// Placing a table: its cells are filled one by one, and get their places when it ends.
#include <array>
#include <bitset>
#include <span>

#include "layout/column_widths.h"
#include "layout/layout_state.h"

namespace vexa {
namespace {

using Cells = std::span<Atom* const>;

int available_width(const LayoutState& state, const Atom& atom) {
    const TableLayout& layout = *atom.table().layout;
    const int limit = state.flow.right_limit;
    if (layout.width.in_pixels()) return std::min(layout.width.value, limit);

    // An outermost table goes by the view, however wide the document or the block around it is.
    const int base = layout.outer ? limit - atom.left : state.page.view_content_width();
    return layout.width.in_percent() ? bounded(1LL * base * layout.width.value / kWholePercent) : base;
}

// With the spacing between them.
int rows_height(const TableLayout& layout, int first, int count) {
    long long height = -layout.spacing;
    for (const int row : std::span(layout.row_heights).subspan(first, count)) height += layout.spacing + row;
    return bounded(height);
}

int frame_of(const Cell& cell, const TableLayout& layout) {
    return cell.border + layout.padding;
}

// A form can put atoms between a table and its first cell. They have gone above the table.
void leave_outer_flow(LayoutState& state, Container& table) {
    Atom& atom = *table.atom;
    if (!atom.flags.positioned()) {
        layout_finish_line(state);
        atom.y = state.flow.pen_y;
        state.anchor_in_flow(atom);
    }
    table.outer = state.flow;
}

void close_cell(LayoutState& state, TableLayout& layout) {
    layout_finish_line(state);
    Atom& atom = *state.cells.back();
    const Cell& cell = atom.cell();
    atom.height = bounded(state.flow.pen_y + 2 * frame_of(cell, layout));
    if (cell.rowspan == 1) layout.row_heights[cell.row] = std::max(layout.row_heights[cell.row], atom.height);
}

void leave_present_flow(LayoutState& state, Container& table) {
    if (state.cells.size() == table.first_cell) {
        leave_outer_flow(state, table);
    } else {
        close_cell(state, *table.atom->table().layout);
    }
}

void stretch_spanned_rows(TableLayout& layout, Cells cells) {
    for (const Atom* atom : cells) {
        const Cell& cell = atom->cell();
        if (cell.rowspan == 1) continue;
        int extra = atom->height - rows_height(layout, cell.row, cell.rowspan);
        for (int done = 0; done < cell.rowspan && extra > 0; ++done) {
            const int share = extra / (cell.rowspan - done);
            int& height = layout.row_heights[cell.row + done];
            height = bounded(height + share);
            extra -= share;
        }
    }
}

// The edge that it is aligned to leaves out the borders of the blocks around it.
int aligned_x(const Atom& atom, const Flow& flow) {
    const TableLayout& layout = *atom.table().layout;
    const int left = flow.left + flow.indent_of(atom);
    if (atom.align.centre) return left + ((flow.width() - left - atom.width) >> 1);
    return atom.align.right ? flow.width() - atom.width - layout.spacing - layout.padding : left;
}

// Rows are shown in the order of their cells, which is not that of their numbers once a head or foot has been
// moved. A row without cells is only passed if a cell from above reaches into it.
void place_rows(const TableLayout& layout, Cells cells, int top) {
    std::bitset<kMaxTableRows + 1> only_spanned;
    for (const Atom* atom : cells) {
        for (int row = 1; row < atom->cell().rowspan; ++row) only_spanned.set(atom->cell().row + row);
    }
    for (const Atom* atom : cells) only_spanned.reset(atom->cell().row);

    int row = cells.front()->cell().row;
    for (Atom* atom : cells) {
        if (atom->cell().row != row) {
            int count = 1;
            while (only_spanned.test(row + count)) ++count;
            top = bounded(top + rows_height(layout, row, count) + layout.spacing);
            row = atom->cell().row;
        }
        atom->y = top;
    }
}

void place_columns(const TableLayout& layout, Cells cells, int left) {
    std::array<int, kMaxTableColumns> lefts;
    for (size_t column = 0; column < layout.columns.size(); ++column) {
        lefts[column] = left;
        left = bounded(left + layout.columns[column].width + layout.spacing);
    }
    for (Atom* atom : cells) atom->x = lefts[atom->cell().column];
}

void fill_rows(const TableLayout& layout, Atom& atom) {
    Cell& cell = atom.cell();
    const int height = rows_height(layout, cell.row, cell.rowspan);
    const int spare = height - atom.height;
    cell.inset = {frame_of(cell, layout), frame_of(cell, layout)};
    if (atom.align.vertical == Alignment::Vertical::Bottom) cell.inset.y += spare;
    if (atom.align.vertical == Alignment::Vertical::Middle) cell.inset.y += spare >> 1;
    atom.height = height;
    atom.kind = AtomKind::Box;
}

// Relative to the table.
void place_cells(TableLayout& layout, Cells cells, int margin) {
    if (cells.empty()) return;
    stretch_spanned_rows(layout, cells);
    place_rows(layout, cells, margin);
    place_columns(layout, cells, margin);
    for (Atom* atom : cells) fill_rows(layout, *atom);
}

void place_table(LayoutState& state, const Container& table) {
    Atom& atom = *table.atom;
    TableLayout& layout = *atom.table().layout;
    const int margin = atom.table().border + layout.spacing;
    place_cells(layout, Cells(state.cells).subspan(table.first_cell), margin);
    state.cells.resize(table.first_cell);
    atom.height = bounded(2 * margin + rows_height(layout, 0, static_cast<int>(layout.row_heights.size())));

    state.flow = table.outer;
    if (atom.flags.positioned()) return;
    atom.x = bounded(aligned_x(atom, state.flow));
    state.flow.pen_y = bounded(atom.y + atom.height);
}

// The first of the cells that share the last one's row.
size_t start_of_last_row(const std::vector<Atom*>& cells, size_t first) {
    size_t start = cells.size() - 1;
    while (start > first && cells[start - 1]->cell().row == cells.back()->cell().row) --start;
    return start;
}

// The rows that follow the last that is shown take no room.
void forget_rows_after(TableLayout& layout, Cells cells) {
    size_t reached = 0;
    for (const Atom* atom : cells) {
        reached = std::max(reached, static_cast<size_t>(atom->cell().row + atom->cell().rowspan));
    }
    if (reached < layout.row_heights.size()) layout.row_heights.resize(reached);
}

}  // namespace

void open_table(LayoutState& state, Atom& atom) {
    TableLayout& layout = *atom.table().layout;
    if (!atom.flags.positioned()) layout_finish_line(state);
    atom.flags.percent_width = false;
    atom.width = settle_column_widths(layout, atom.table().border, available_width(state, atom));
    if (atom.flags.positioned()) place_positioned(state, atom);
    state.open_container(atom, *layout.last);
}

void open_cell(LayoutState& state, Atom& atom) {
    if (state.open.empty() || state.open.back().atom->kind != AtomKind::Table) return;
    Container& table = state.open.back();
    const TableLayout& layout = *table.atom->table().layout;
    leave_present_flow(state, table);

    const Cell& cell = atom.cell();
    const auto columns = std::span(layout.columns).subspan(cell.column, cell.colspan);
    atom.width = bounded(span_width(columns, &TableColumn::width, layout.spacing));
    state.cells.push_back(&atom);
    state.anchored.push_back({&atom, table.atom});
    state.flow = state.inner_flow(&atom, atom.width - 2 * frame_of(cell, layout));
}

void close_table(LayoutState& state) {
    Container& table = state.open.back();
    leave_present_flow(state, table);
    place_table(state, table);
}

Atom* end_table_early(LayoutState& state, Atom* cut) {
    Container& table = state.open.back();
    Atom& atom = *table.atom;
    if (state.cells.size() == table.first_cell) {
        state.flow = table.outer;
        return &atom;
    }
    close_cell(state, *atom.table().layout);

    // A row that was begun and not finished is left out, unless it is the only one.
    const size_t last_row = start_of_last_row(state.cells, table.first_cell);
    if (last_row > table.first_cell) {
        cut = state.cells[last_row];
        state.cells.resize(last_row);
    }
    forget_rows_after(*atom.table().layout, Cells(state.cells).subspan(table.first_cell));
    place_table(state, table);
    return cut;
}

}  // namespace vexa
