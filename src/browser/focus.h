// Showing the focus on a page. gotonextlink, which moves it, is in page/upcalls.h.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Makes `atom` the focus and paints it so; with none, only takes the focus away.
void focusatom(BrowserRecord& browser, PageRecord& page, Atom* atom);
void unfocusatom(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
