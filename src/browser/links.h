// Following a link: by its URL and its kind it runs a script, starts a player, a download or a tool, or loads
// a page.
#pragma once

#include <string_view>

#include "page/browser_context.h"

namespace vexa {

void sendlink(BrowserRecord& browser, PageRecord& page, const Link& link);

// Follows the atom's link, or submits the form of its control.
void sendlink(BrowserRecord& browser, PageRecord& page, const Atom& atom);

// Fires the atom's click handler. False if that vetoed the click.
bool click(PageRecord& page, const Atom& atom);

// A link that hands the box to one of its tools (the flasher, the disk set-up), which only the box's own
// pages may offer.
bool commands_the_box(const Link& link);

// Whether only the media player can open it.
bool is_stream_url(std::string_view url);

}  // namespace vexa
