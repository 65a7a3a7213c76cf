#include "fetch/waiting.h"

#include "page/browser_context.h"
#include "widgets/osd.h"

namespace vexa {

WaitOutcome wait_for_fetch(BrowserRecord& browser, pid_t child) {
    const GrEvent event = get_event(browser, kTickTimeout, child);
    if (event.type == GR_EVENT_CHILD_EXIT) return WaitOutcome::ChildEnded;
    if (cancels_wait(key_of(event)) || is_stopping(browser)) return WaitOutcome::GivenUp;
    osd_scheduler(*vexa_osd);
    return WaitOutcome::GoesOn;
}

}  // namespace vexa
