// Painting atoms onto the current drawing target. draw_frame, which paints a whole page, is in
// page/upcalls.h.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// In its focused look if it is the page's focus or shares its link.
void data2screen(Atom& atom, PageRecord& page, BrowserContext& context);

}  // namespace vexa
