// What the layout pass measures of a table, from which line placement settles its columns and rows. It lives
// in the page's pool.
#pragma once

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
    int least_width = 0;               // with every column at its minimum
    std::vector<TableColumn> columns;  // every column that a cell begins in or spans
    std::vector<int> row_heights;      // one for every row
};

}  // namespace vexa
