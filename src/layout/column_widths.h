// Sharing the width that a table may take among its columns.
#pragma once

#include "layout/table_layout.h"

namespace vexa {

// Widens the columns from their minimum, and returns the width of the table.
int settle_column_widths(TableLayout& layout, int border, int available);

}  // namespace vexa
