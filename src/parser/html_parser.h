// From the text of a page to its document tree, running its scripts on the way.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Parses the page's `source`, or the error page if it has none. The page is left asking for its first layout,
// or for whatever more its scripts asked. False if it got no document.
bool DOM_parsing(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
