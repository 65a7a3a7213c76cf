// The road of a key: key_customise turns the host's codes into the browser's keys, OK into enter or play,
// and watches for the combination that unlocks deletion; multi-tap makes letters of digits for the focused
// control; then the page's shortcuts, and last the key's own handler.
#pragma once

namespace vexa {

void init_browser_event_handler();

}  // namespace vexa
