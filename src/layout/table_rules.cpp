// The rules of tables, their row groups, rows, cells and columns.
#include <bit>
#include <utility>

#include "layout/element_rules.h"
#include "page/node.h"

namespace vexa {
namespace {

// Turns table markup into a table atom, cell atoms and a TableLayout of columns and rows. For a
// table or a cell, a start rule sets defaults, attributes change them, and a finish rule appends
// the atom that its content will follow. Closing a cell adds its widths to its column, or keeps
// them aside if it spans several; closing the table puts the foot last and has the whole measured.
// The rules work on the back of `pass.tables`, so a nested table leaves the outer one's state
// alone.
constexpr int kDefaultCellSpacing = 2;
constexpr int kDefaultCellPadding = 1;

// A span of one column or row, or none, says nothing.
template <typename Span>
void read_span(const Attribute& attribute, Span& span, int most) {
    if (const int asked = atooi(attribute.value.value_or("")); asked > 1) {
        span = static_cast<Span>(std::min(asked, most));
    }
}

void read_backdrop(RenderState& pass, const Attribute& attribute) {
    request_image(pass, pass.walk.object(), attribute.value, pass.node().tag);
}

Panel panel_of(RenderState& pass) {
    return {pass.entry().border, pass.entry().background, image_of(pass.page, pass.walk.object())};
}

// Columns are only ever added. Growing may move them, so no reference to a column may be held
// across this call.
void cover_columns(TableLayout& layout, int count) {
    if (std::ssize(layout.columns) < count) layout.columns.resize(static_cast<size_t>(count));
}

// A percentage and any other width are kept apart; of each, the largest counts.
void ask_for_width(TableColumn& column, Length width) {
    if (width.in_percent()) {
        grow_to(column.percent, width.value);
    } else {
        column.wanted = std::max(column.wanted, width);
    }
}

// The next column that no cell from a row above reaches into.
int free_column(const OpenTable& table) {
    int column = table.next_column;
    while (column < kMaxTableColumns &&
           table.free_from_row[static_cast<size_t>(column)] >= table.row_count()) {
        ++column;
    }
    return column;
}

void reserve_rows_below(OpenTable& table, const Cell& cell) {
    const auto free_from = static_cast<uint8_t>(std::min(cell.row + cell.rowspan, kMaxTableRows));
    for (int column = cell.column; column < cell.column + cell.colspan; ++column) {
        uint8_t& row = table.free_from_row[static_cast<size_t>(column)];
        // A colspan can run into a column that is already reserved from above; the longer
        // reservation wins.
        row = std::max(row, free_from);
    }
}

// The range is neither the start nor the end of the list, and `place` is not in it.
void move_after(AtomRange range, Atom& place) {
    range.first->prev->next = range.last->next;
    range.last->next->prev = range.first->prev;
    // `place.next` is read only after the range is cut out. If the range already followed `place`,
    // that pointer has just been moved past it, and the range goes back where it was.
    range.last->next = place.next;
    place.next->prev = range.last;
    range.first->prev = &place;
    place.next = range.first;
}

void stop_inheriting_align(Alignment& align, Alignment::Vertical vertical) {
    align = {.vertical = vertical};
}

}  // namespace

bool has_room_for_row(const RenderState& pass) {
    return pass.tables.back().row_count() < kMaxTableRows;
}

// `start_cell` takes the same column without checking it, so this must hold before it is called.
bool has_room_for_cell(const RenderState& pass) {
    return free_column(pass.tables.back()) < kMaxTableColumns;
}

void start_table(RenderState& pass) {
    render_newline(pass);
    TableLayout& layout = pass.pool().DOM_malloc<TableLayout>();
    // Read before the push, after which the back is the new table.
    if (!pass.tables.empty()) layout.outer = pass.tables.back().layout;
    pass.tables.push_back({.layout = &layout});

    // Of what is around a table, only its place and whether it shows carry over.
    StyleEntry& entry = pass.entry();
    // The extent is set aside because each cell starts its own from zero; `close_table` puts it
    // back.
    entry = {.kind = ElementKind::Table,
             .flags = entry.flags,
             .align = entry.align,
             .padding = kDefaultCellPadding,
             .spacing = kDefaultCellSpacing,
             .left = entry.left,
             .top = entry.top,
             .map = entry.map,
             .outer_extent = pass.extent};
    entry.flags.no_wrap = false;
}

void table_attribute(RenderState& pass, const Attribute& attribute) {
    switch (attribute.code) {
        case Attr::CellPadding: read_number(attribute, pass.entry().padding); break;
        case Attr::CellSpacing: read_number(attribute, pass.entry().spacing); break;
        case Attr::Width: read_box_width(attribute, pass.tables.back().layout->width); break;
        case Attr::Background: read_backdrop(pass, attribute); break;
        default: break;
    }
}

void finish_table(RenderState& pass) {
    StyleEntry& entry = pass.entry();
    TableLayout& layout = *pass.tables.back().layout;
    layout.spacing = std::min(entry.spacing, kMaxCellSpacing);
    layout.padding = entry.padding;
    // Done before `panel_of` reads the border and the cells inherit it: a border of 5 becomes 1
    // for both.
    entry.border = std::min(entry.border, 1);
    layout.atom = &append_atom(pass, AtomKind::Table);
    layout.atom->data = Table{panel_of(pass), &layout};
    // The atom has its alignment by now, so a centred table does not centre the text of its cells.
    stop_inheriting_align(entry.align, entry.align.vertical);
}

void close_table(RenderState& pass) {
    const OpenTable& table = pass.tables.back();
    TableLayout& layout = *table.layout;
    // Restored before `measure_table`, which grows the surrounding extent by what this table
    // needs.
    pass.extent = pass.entry().outer_extent;
    // The foot waits until here because bodies may follow it. It has to move before the last atom
    // is noted below.
    if (table.foot && table.foot->last != pass.last_atom()) move_after(*table.foot, *pass.last_atom());

    // Nothing followed the table's atom, so the table is empty and leaves no trace in the list.
    if (layout.atom && layout.atom == pass.last_atom()) {
        take_back_atom(pass);
    } else if (layout.atom) {
        layout.last = pass.last_atom();
        layout.last->flags.ends_line = true;
        measure_table(pass);
    }
    // Measuring needs this table at the back and the outer one before it, so the pop comes last.
    pass.tables.pop_back();
}

void start_row_group(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    // The open atom will become the group's first. If it is still the open one at the end, the
    // group added nothing.
    table.group_start = pass.open_atom;
    table.section = TableSection::Body;
    // Only the first THEAD is moved to the top; a later one counts as a body and stays where it
    // was written.
    if (pass.node().tag == Tag::THead && !std::exchange(table.has_head, true)) {
        table.section = TableSection::Head;
    }
    if (pass.node().tag == Tag::TFoot && !std::exchange(table.has_foot, true)) {
        table.section = TableSection::Foot;
    }

    pass.entry().kind = ElementKind::RowGroup;
    stop_inheriting_align(pass.entry().align, Alignment::Vertical::Middle);
}

void close_row_group(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    for (Atom* atom : table.rowspan_cells) {
        Cell& cell = atom->cell();
        // A span ends with its group: a cell in row 3 with a rowspan of 5 gets 2 if the table has
        // 5 rows so far.
        cell.rowspan = static_cast<int16_t>(std::min<int>(cell.rowspan, table.row_count() - cell.row));
    }
    table.rowspan_cells.clear();
    // The cut spans reach no further, so the next group starts with every column free.
    table.free_from_row = {};

    if (table.group_start == pass.open_atom) return;
    const AtomRange group{table.group_start, pass.last_atom()};
    // Only the atoms move. Cells keep their row numbers, which then no longer follow the order of
    // the list.
    if (table.section == TableSection::Head) move_after(group, *table.layout->atom);
    if (table.section == TableSection::Foot) table.foot = group;
}

void start_row(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    // The row's number is the count less one from here on. A height of 0 stands until an attribute
    // or a cell raises it.
    table.layout->row_heights.push_back(0);
    table.next_column = 0;
    pass.entry().kind = ElementKind::Row;
}

void row_attribute(RenderState& pass, const Attribute& attribute) {
    if (attribute.code == Attr::Height) {
        grow_to(pass.tables.back().layout->row_heights.back(), atooi(attribute.value.value_or("")));
    }
}

void start_cell(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    table.cell = {};
    table.cell.column = static_cast<int16_t>(free_column(table));
    table.cell.row = static_cast<int16_t>(table.row_count() - 1);
    // Only the column it begins in is added. Columns that it merely spans come from other cells or
    // COLs, and `measure_table` cuts the span to those that exist.
    cover_columns(*table.layout, table.cell.column + 1);
    pass.extent = {};

    StyleEntry& entry = pass.entry();
    entry.kind = ElementKind::Cell;
    entry.width = {};
    entry.height = 0;
    if (pass.node().tag == Tag::Th) entry.font_style.bold = true;
}

void cell_attribute(RenderState& pass, const Attribute& attribute) {
    Cell& cell = pass.tables.back().cell;
    switch (attribute.code) {
        // The limit is what is left of the row: at column 95 a colspan of 10 becomes 4, so the
        // span stays within `free_from_row`.
        case Attr::ColSpan: read_span(attribute, cell.colspan, kMaxTableColumns - cell.column); break;
        case Attr::RowSpan: read_span(attribute, cell.rowspan, kMaxTableRows); break;
        case Attr::Width: read_length(attribute, pass.entry().width); break;
        case Attr::Height: read_number(attribute, pass.entry().height); break;
        case Attr::NoWrap: pass.entry().flags.no_wrap = true; break;
        case Attr::Background: read_backdrop(pass, attribute); break;
        default: break;
    }
}

void finish_cell(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    StyleEntry& entry = pass.entry();
    Cell& cell = table.cell;
    static_cast<Panel&>(cell) = panel_of(pass);

    // The width is the column's business: the cell gets its own when it is placed.
    const Length width = std::exchange(entry.width, {});
    if (cell.colspan == 1) ask_for_width(table.layout->columns[static_cast<size_t>(cell.column)], width);
    // The cell's widest line starts from the width asked for, not from 0, so the column's maximum
    // allows for it.
    if (width.in_pixels()) pass.extent.widest_line = width.value;
    // A cell with a width of its own wraps even if NOWRAP was given.
    if (width.given()) entry.flags.no_wrap = false;

    // Wherever the table is put, its cells and what is in them go with it.
    entry.left = entry.top = 0;
    entry.flags.relative = entry.flags.absolute = false;

    // Room is made first, so that running out of memory leaves no cell that the table does not know.
    if (cell.rowspan > 1) table.rowspan_cells.reserve(std::bit_ceil(table.rowspan_cells.size() + 1));
    if (cell.colspan > 1) table.colspan_cells.reserve(std::bit_ceil(table.colspan_cells.size() + 1));
    Atom& atom = append_atom(pass, AtomKind::Cell);
    // The atom gets a copy. `close_cell` goes on reading `table.cell`, while `close_row_group`
    // cuts the span in the atom.
    atom.data = cell;
    if (cell.rowspan > 1) table.rowspan_cells.push_back(&atom);
    if (cell.colspan > 1) table.colspan_cells.push_back({&atom, table.section});
    table.cell_atom = &atom;
}

void close_cell(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    // Emptied at once, so closing a cell twice, or one that was never finished, does nothing.
    const Atom* atom = std::exchange(table.cell_atom, nullptr);
    if (!atom) return;
    render_newline(pass);

    const Cell& cell = table.cell;
    TableLayout& layout = *table.layout;
    table.next_column = cell.column + cell.colspan;
    if (cell.rowspan > 1) {
        // The height of a cell of several rows belongs to no single row; placement shares it out.
        reserve_rows_below(table, cell);
    } else {
        grow_to(layout.row_heights.back(), atom->height);
    }

    // Both sides count: a border of 1 and a padding of 1 add 4.
    const int frame = 2 * (cell.border + layout.padding);
    const Extent framed{bounded(pass.extent.content_width + frame), bounded(pass.extent.widest_line + frame)};
    if (cell.colspan > 1) {
        table.colspan_cells.back().extent = framed;
    } else {
        TableColumn& column = layout.columns[static_cast<size_t>(cell.column)];
        grow_to(column.minimum, framed.content_width);
        grow_to(column.maximum, framed.widest_line);
    }
}

void start_columns(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    // A COL leaves `col_width` alone, so the first one in a group starts from the group's width.
    table.col_span = 1;
    if (pass.node().tag == Tag::Col) {
        pass.entry().kind = ElementKind::Col;
    } else {
        pass.entry().kind = ElementKind::ColGroup;
        table.col_width = {};
    }
}

void columns_attribute(RenderState& pass, const Attribute& attribute) {
    OpenTable& table = pass.tables.back();
    if (attribute.code == Attr::Span) read_span(attribute, table.col_span, kMaxTableColumns);
    if (attribute.code == Attr::Width) read_length(attribute, table.col_width);
}

// A group whose COLs have used up its span and width adds nothing of its own.
void close_columns(RenderState& pass) {
    OpenTable& table = pass.tables.back();
    const int first = table.cols_taken;
    // Columns are counted even without a width, so later ones line up: after a COL with a span of
    // 2, the next one's width goes to column 2. The span is left at 0 for the group's own close.
    table.cols_taken = std::min(first + std::exchange(table.col_span, 0), kMaxTableColumns);
    const Length width = std::exchange(table.col_width, {});
    if (!width.given()) return;

    cover_columns(*table.layout, table.cols_taken);
    for (int column = first; column < table.cols_taken; ++column) {
        ask_for_width(table.layout->columns[static_cast<size_t>(column)], width);
    }
}

}  // namespace vexa
