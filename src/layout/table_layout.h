// What the layout pass measures of a table, from which line placement settles its columns and rows. It lives
// in the page's pool.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "layout/values.h"

namespace vexa {

struct Atom;

constexpr int kMaxTableRows = 99;
constexpr int kMaxTableColumns = 99;

struct TableColumn {
    int width = 0;    // the minimum, until placement widens it
    int minimum = 0;  // the widest unbreakable run
    int maximum = 0;  // the widest line
    int percent = 0;
    Length wanted;  // in pixels, or a relative share
};

struct TableLayout {
    TableLayout* outer = nullptr;
    Atom* atom = nullptr;
    Atom* last = nullptr;  // of its content
    int spacing = 0;
    int padding = 0;
    Length width;                      // asked for, in pixels or percent
    std::vector<TableColumn> columns;  // every column that a cell begins in or spans
    std::vector<int> row_heights;      // one for every row
};

// What a column counts for when a width is shared out.
using ColumnWeight = int (*)(const TableColumn&);

inline int slack_of(const TableColumn& column) {
    return std::max(column.maximum - column.minimum, 0);
}

inline int equal_weight(const TableColumn& /*column*/) {
    return 1;
}

// With the spacing between them.
inline long long span_width(std::span<const TableColumn> columns, int TableColumn::*width, int spacing) {
    long long sum = -spacing;
    for (const TableColumn& column : columns) sum += spacing + column.*width;
    return sum;
}

// With the columns as wide as they are now.
inline long long table_width(const TableLayout& layout, int border) {
    return 2 * (border + layout.spacing) + span_width(layout.columns, &TableColumn::width, layout.spacing);
}

}  // namespace vexa
