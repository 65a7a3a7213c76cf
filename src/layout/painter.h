// Painting atoms onto the current drawing target. draw_frame, which paints a whole page, is in
// page/upcalls.h.
#pragma once

#include "base/budget.h"
#include "base/limits.h"
#include "page/browser_context.h"

namespace vexa {

// In its focused look if it is the page's focus or shares its link.
void data2screen(Atom& atom, PageRecord& page, BrowserContext& context);
void data2screen(Atom& atom, PageRecord& page, BrowserContext& context, Budget& pixels);

}  // namespace vexa
