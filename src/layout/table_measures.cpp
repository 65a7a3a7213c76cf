// What a table needs, worked out from its cells once all of them have been read.
#include <span>

#include "layout/element_rules.h"

namespace vexa {
namespace {

using Columns = std::span<TableColumn>;

int maximum_of(const TableColumn& column) {
    return column.maximum;
}

// Shares `extra` out by weight. It goes from the last column to the first, which gets what rounding leaves.
void share_out(Columns columns, int TableColumn::*width, long long extra, ColumnWeight weight) {
    long long weights = 0;
    for (const TableColumn& column : columns) weights += weight(column);
    for (auto column = columns.rbegin(); column != columns.rend() && weights > 0; ++column) {
        const int own = weight(*column);
        const long long share = own * extra / weights;
        (*column).*width = bounded((*column).*width + share);
        weights -= own;
        extra -= share;
    }
}

void fit_minimum(Columns columns, int needed, int spacing) {
    const long long extra = needed - span_width(columns, &TableColumn::minimum, spacing);
    if (extra <= 0) return;
    if (needed < span_width(columns, &TableColumn::maximum, spacing)) {
        share_out(columns, &TableColumn::minimum, extra, slack_of);
        return;
    }

    for (TableColumn& column : columns) grow_to(column.minimum, column.maximum);
    const long long missing = needed - span_width(columns, &TableColumn::minimum, spacing);
    if (missing <= 0) return;
    share_out(columns, &TableColumn::minimum, missing, equal_weight);
    for (TableColumn& column : columns) column.maximum = column.minimum;
}

// Columns that asked for a width are spared if others can take it.
void fit_maximum(Columns columns, int preferred, int spacing) {
    long long extra = preferred - span_width(columns, &TableColumn::maximum, spacing);
    if (extra <= 0) return;
    const auto is_free = [](const TableColumn& column) { return !column.wanted.given(); };
    auto free_left = std::ranges::count_if(columns, is_free);
    if (free_left == 0) {
        share_out(columns, &TableColumn::maximum, extra, maximum_of);
        return;
    }

    for (TableColumn& column : columns) {
        if (!is_free(column)) continue;
        const long long share = extra / free_left--;
        column.maximum = bounded(column.maximum + share);
        extra -= share;
    }
}

// A span adds no column to the table: it ends where the others do.
void fit_spanning_cell(TableLayout& layout, const SpanningCell& spanning) {
    Cell& cell = spanning.atom->cell();
    cell.colspan = static_cast<int16_t>(
        std::min<int>(cell.colspan, static_cast<int>(layout.columns.size()) - cell.column));
    const Columns columns =
        Columns(layout.columns).subspan(static_cast<size_t>(cell.column), static_cast<size_t>(cell.colspan));
    fit_minimum(columns, spanning.extent.content_width, layout.spacing);
    fit_maximum(columns, spanning.extent.widest_line, layout.spacing);
}

// Each builds on those before it, so they go in the order in which they are shown.
void fit_spanning_cells(const OpenTable& table) {
    for (const TableSection section : {TableSection::Head, TableSection::Body, TableSection::Foot}) {
        for (const SpanningCell& spanning : table.colspan_cells) {
            if (spanning.section == section) fit_spanning_cell(*table.layout, spanning);
        }
    }
}

// Returns the width of the table.
int start_at_minimum(TableLayout& layout) {
    for (TableColumn& column : layout.columns) column.width = column.minimum;
    return bounded(table_width(layout, layout.atom->table().border));
}

// These two settle the width that was asked for, and return the least that the table can be given.
int settle_nested_width(TableLayout& layout, int narrowest, const OpenTable& outer) {
    if (layout.width.in_pixels() && outer.cell_atom && outer.cell.colspan == 1) {
        Length& wanted = outer.layout->columns[static_cast<size_t>(outer.cell.column)].wanted;
        wanted = std::max(wanted, layout.width);
        grow_to(layout.width.value, narrowest);
    }
    return narrowest;
}

int settle_outermost_width(TableLayout& layout, int narrowest, int view_width) {
    if (!layout.width.given()) return narrowest;
    long long asked = layout.width.value;
    if (layout.width.in_percent()) asked = (view_width - layout.atom->left) * asked / kWholePercent;
    layout.width = Length::pixels(std::max(bounded(asked), narrowest));
    return layout.width.value;
}

int preferred_width(const OpenTable& table) {
    const TableLayout& layout = *table.layout;
    if (layout.width.in_pixels()) return layout.width.value;

    const int cell_borders = 2 * table.cell.border;  // the last cell stands for all
    long long width = 2 * layout.atom->table().border + layout.spacing;
    for (const TableColumn& column : layout.columns) {
        const int wanted = column.wanted.value + cell_borders;
        const bool fixed = column.wanted.in_pixels() && wanted >= column.minimum;
        width += layout.spacing + (fixed ? wanted : column.maximum);
    }
    return bounded(layout.width.in_percent() ? width * kWholePercent / layout.width.value : width);
}

void frame_rows(TableLayout& layout) {
    for (int& height : layout.row_heights) {
        if (height != 0) height += 2 * (layout.atom->table().border + layout.padding);
    }
}

}  // namespace

void measure_table(RenderState& pass) {
    const OpenTable& table = pass.tables.back();
    TableLayout& layout = *table.layout;
    fit_spanning_cells(table);
    const int narrowest = start_at_minimum(layout);
    const int least = layout.outer
                          ? settle_nested_width(layout, narrowest, pass.tables[pass.tables.size() - 2])
                          : settle_outermost_width(layout, narrowest, pass.page.view_content_width());
    grow_to(pass.extent.content_width, least + layout.atom->left);
    grow_to(pass.extent.widest_line, preferred_width(table) + layout.atom->left);
    frame_rows(layout);
}

}  // namespace vexa
