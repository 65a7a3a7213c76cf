// Moving a page's view. The focus stays where it is while it can still be seen.
#pragma once

#include "page/browser_context.h"

namespace vexa {

enum class ScrollStep { Small, Large };

// False if the view is at that edge already.
bool scrollup(BrowserRecord& browser, PageRecord& page, ScrollStep step);
bool scrolldown(BrowserRecord& browser, PageRecord& page, ScrollStep step);
bool scrollleft(BrowserRecord& browser, PageRecord& page, ScrollStep step);
bool scrollright(BrowserRecord& browser, PageRecord& page, ScrollStep step);

}  // namespace vexa
