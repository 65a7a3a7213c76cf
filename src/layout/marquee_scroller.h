// Moving the marquees of a page, a step for each pass of the run loop.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Gives a marquee that has its size its first offset and its final step.
void start_marquee_motion(Atom& atom, bool hd);

// True if anything was painted; the caller then shows the page.
bool scroll_marquee(BrowserContext& context, PageRecord& page);

// Sends a Focus marquee back to its rest position, where it waits a while once it has the focus again, and
// returns true. Any other atom is left alone.
bool rewind_marquee(Atom& atom);

}  // namespace vexa
