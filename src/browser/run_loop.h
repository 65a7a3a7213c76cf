// The browser's state machine: loading, parsing, laying out and waiting for keys, one step at a time.
#pragma once

#include "page/browser_context.h"

namespace vexa {

void run_vexa_browser(BrowserRecord& browser, AppRecord& app);

}  // namespace vexa
