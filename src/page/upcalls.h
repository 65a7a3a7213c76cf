// Every call that goes from a lower folder to a higher one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/keys.h"
#include "page/browser_context.h"

namespace vexa {

// ---- Scripts and services send a page somewhere (browser/) ----

void vexa_new_page(PageRecord& page, std::string url, LoadFlags flags = {});

// A move that the page makes of itself. While a key of the viewer's is being answered it is made at once;
// otherwise the run loop makes it next, unless it leads round in a circle, and a script that is parsed ends.
void send_page_on(PageRecord& page, Forward forward);

// Moves `delta` entries; with a URL, goes back to it (delta < 0) or puts it in place of the current entry
// (delta 0). With neither it only saves the view. False if there is no such entry.
bool backforward_history(PageRecord& page, int delta, const std::optional<std::string>& url = std::nullopt);

// ---- A layout and a closing dialog put the page and its focus back (layout/, browser/) ----

void draw_frame(BrowserRecord& browser, PageRecord& page);

enum class FocusMove : uint8_t {
    Stay,
    Up,
    Down,
    Right,
    Left,
    Previous,
    Next,
    FromBottom,
    FromTop,  // stay if the focus is in view, else search from that edge of the view
    OlderFip,
    NewerFip,
};

struct FocusOptions {
    bool keep_view = false;
    bool prefer_first_focus = false;
    bool first_layout = false;  // run onload and restore the focus from the history
};

// False if nothing changed.
bool gotonextlink(BrowserRecord& browser, PageRecord& page, FocusMove move, FocusOptions options = {});

// ---- The dialog reads keys as a page does (browser/) ----

enum class KeyResult : uint8_t {
    Show,   // used; the page is to be shown again
    Quiet,  // used or refused, with nothing to show
};

RemoteKey key_customise(BrowserContext& context, PageRecord& page, RemoteKey key);
RemoteKey bk_phone(BrowserContext& context, PageRecord* page, RemoteKey key);

KeyResult bk_caplock(BrowserRecord& browser);
KeyResult bk_eject(BrowserRecord& browser);
KeyResult bk_time(BrowserRecord& browser);
KeyResult bk_zoom(BrowserRecord& browser);

// ---- A fetch that a server holds is left as the page would be (browser/) ----

// Sends the top page where the key leads, or else where a line of the URL FIFO does, for a wait in which no
// key reaches its handler. True if the viewer has left: the work in hand is then given up.
bool leave_during_wait(BrowserRecord& browser, RemoteKey key);

// ---- The screen saver keeps the FIFOs from filling up (browser/) ----

enum class UrlLines : uint8_t { Follow, Discard };

// Carries out the waiting commands, and returns the URL to load, if any.
std::optional<std::string> read_from_fifo(BrowserRecord& browser, UrlLines url_lines);

}  // namespace vexa
