// The browser thread's wait for a fetch. The busy animation goes on. ESC and BACK give the wait up, and the
// keys and FIFO lines that lead to another page give it up for that page; other keys are dropped.
#pragma once

#include <sys/types.h>

#include "runtime/events.h"
#include "vexa/records.h"

namespace vexa {

enum class WaitOutcome { GoesOn, ChildEnded, GivenUp };

// Waits for one tick at most.
WaitOutcome wait_for_fetch(BrowserRecord& browser, pid_t child = kNoChild);

// Whether the key, or a line that waits in the URL FIFO, gives up what the browser is busy with. A key or a
// line that leads to another page has sent the top page there.
bool gives_up_wait(BrowserRecord& browser, RemoteKey key);

}  // namespace vexa
