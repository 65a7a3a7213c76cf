// The road of a key: to the focused control, then the page's shortcuts, then the key's own handler.
#pragma once

namespace vexa {

void init_browser_event_handler();

}  // namespace vexa
