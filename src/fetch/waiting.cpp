/*
 * Turns a single event into the wait's outcome, with a child's end counting before any key.
 */
#include "fetch/waiting.h"

#include "page/browser_context.h"
#include "page/upcalls.h"
#include "widgets/osd.h"

namespace vexa {

WaitOutcome wait_for_fetch(BrowserRecord& browser, pid_t child) {
    const GrEvent event = get_event(browser, kTickTimeout, child);
    if (event.type == GR_EVENT_CHILD_EXIT) return WaitOutcome::ChildEnded;
    const RemoteKey key = key_of(event);
    // The key is asked about first, so it takes effect even if the browser is already giving up.
    if (gives_up_wait(browser, key) || is_giving_up(browser)) return WaitOutcome::GivenUp;
    osd_scheduler(*vexa_osd);
    return WaitOutcome::GoesOn;
}

bool gives_up_wait(BrowserRecord& browser, RemoteKey key) {
    // A key that cancels never reaches leave_during_wait().
    return cancels_wait(key) || leave_during_wait(browser, key);
}

}  // namespace vexa
