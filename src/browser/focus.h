// Showing the focus on a page. gotonextlink, which moves it, is in page/upcalls.h.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Makes `atom` the focus and paints it so; with none, only takes the focus away.
void focusatom(BrowserRecord& browser, PageRecord& page, Atom* atom);
void unfocusatom(BrowserRecord& browser, PageRecord& page);

// Keeps what the screen shows in a part of the document, which is about to be painted over.
void save_screen(const BrowserRecord& browser, PageRecord& page, Rect area);

// False if nothing was kept, or a repaint has thrown it away since.
bool restore_screen(PageRecord& page);

}  // namespace vexa
