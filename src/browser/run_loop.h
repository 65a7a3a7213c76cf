// The browser's state machine: loading, parsing, laying out and waiting for keys, one step at a time.
#pragma once

#include "page/browser_context.h"

namespace vexa {

enum class Progress { Idle, Busy };

// The first half of a step: the next thing that a page needs, if there is one.
Progress do_pending_work(BrowserRecord& browser);

// A whole step: that, and then one event.
void run_vexa_browser(BrowserRecord& browser, AppRecord& app);

}  // namespace vexa
