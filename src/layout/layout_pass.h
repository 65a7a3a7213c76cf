// From a document tree to atoms, placed and painted.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Replaces the page's layout by a new one, paints it and chooses the focus. The caller holds the font lock.
void renderpage(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
