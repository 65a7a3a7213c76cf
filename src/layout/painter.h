// Painting atoms onto the current drawing target. draw_frame, which paints a whole page, is in
// page/upcalls.h.
#pragma once

#include "base/budget.h"
#include "page/browser_context.h"

namespace vexa {

// A page can heap thousands of atoms on one spot. Once they have covered this much, about a hundred screens,
// the rest are left out.
constexpr Budget kPixelsPerPainting{100'000'000};

// In its focused look if it is the page's focus or shares its link.
void data2screen(Atom& atom, PageRecord& page, BrowserContext& context);
void data2screen(Atom& atom, PageRecord& page, BrowserContext& context, Budget& pixels);

}  // namespace vexa
