// The second half of a layout: atoms go into lines, blocks and tables, and onto the back buffer.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Gives every atom its final place and the page its height and its marquee list, and paints the page without
// a focus.
void DOM_adjust(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
