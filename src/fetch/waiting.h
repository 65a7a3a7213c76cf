// The browser thread's wait for a fetch. The busy animation goes on, and keys other than ESC and BACK are
// dropped.
#pragma once

#include <sys/types.h>

#include "runtime/events.h"
#include "vexa/records.h"

namespace vexa {

enum class WaitOutcome { GoesOn, ChildEnded, GivenUp };

// Waits for one tick at most.
WaitOutcome wait_for_fetch(BrowserRecord& browser, pid_t child = kNoChild);

}  // namespace vexa
