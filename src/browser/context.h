// Making and releasing the browser context.
#pragma once

#include "page/browser_context.h"

namespace vexa {

// Builds the context from the host's settings and what the last run left. `browser` owns it until vexa_stop.
BrowserContext* init_browser_internal(BrowserRecord& browser);

// Makes the back buffer the drawing target and installs the event handlers.
void init_browser_external(BrowserRecord& browser);

void vexa_stop(BrowserRecord& browser);

}  // namespace vexa
