// What each remote key does to the current page when neither a control nor a shortcut wants it. The four that
// also work in a dialog are in page/upcalls.h.
#pragma once

#include "page/upcalls.h"

namespace vexa {

// ---- Moving about the page (moving_keys.cpp) ----

KeyResult bk_up(BrowserRecord& browser);
KeyResult bk_down(BrowserRecord& browser);
KeyResult bk_left(BrowserRecord& browser);
KeyResult bk_right(BrowserRecord& browser);
KeyResult bk_pageup(BrowserRecord& browser);
KeyResult bk_pagedown(BrowserRecord& browser);
KeyResult bk_tab(BrowserRecord& browser);
KeyResult bk_tab_s(BrowserRecord& browser);
KeyResult bk_rev(BrowserRecord& browser);
KeyResult bk_fwd(BrowserRecord& browser);

// ---- Acting on the focused link (link_keys.cpp) ----

KeyResult bk_enter(BrowserRecord& browser);
KeyResult bk_play(BrowserRecord& browser);
KeyResult bk_backspace(BrowserRecord& browser);  // CLEAR: deletes the focused file, on the box's own pages
KeyResult bk_info(BrowserRecord& browser);

// ---- Going to another page or frame (page_keys.cpp) ----

KeyResult bk_backpage(BrowserRecord& browser);
KeyResult bk_nextpage(BrowserRecord& browser);
KeyResult bk_refresh(BrowserRecord& browser);
KeyResult bk_stop(BrowserRecord& browser);  // a circle of refreshes ends
KeyResult bk_home(BrowserRecord& browser);
KeyResult bk_setup(BrowserRecord& browser);
KeyResult bk_blue(BrowserRecord& browser);
KeyResult bk_user(BrowserRecord& browser);
KeyResult bk_quit(BrowserRecord& browser);
KeyResult bk_fileopt(BrowserRecord& browser);
KeyResult bk_url(BrowserRecord& browser);

// For a wait, in which no key reaches its handler: sends the top page to the box's page that the key opens
// over any other. False if the key opens none, or only starts a player in the browser's place.
bool leave_for_fixed_page(BrowserRecord& browser, RemoteKey key);

// ---- The box itself (box_keys.cpp) ----

KeyResult bk_memory(BrowserRecord& browser);
KeyResult bk_tvmode(BrowserRecord& browser);

constexpr KeyResult shown_if(bool changed) {
    return changed ? KeyResult::Show : KeyResult::Quiet;
}

}  // namespace vexa
