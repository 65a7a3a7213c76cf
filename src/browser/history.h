// Each page's list of the documents it has shown, with the view at which each was left. The top page's list
// outlasts the browser. backforward_history, which moves in it, is in page/upcalls.h.
#pragma once

#include <optional>
#include <string>

#include "page/page_record.h"

namespace vexa {

// Makes the page's URL the newest entry, unless it is the current one.
void update_history(PageRecord& page);

enum class SaveView { IfLeaving, Always };

// Notes the scroll position and the focus in the current entry.
void backup_history(PageRecord& page, SaveView when);

// A move through the history while the page is parsed, by a script or a key in its dialog, counts from that
// page, which is not recorded yet.
void record_if_parsed(PageRecord& page);

// The URL of the entry that a move of `delta` (or back to `url`) would load, if there is one.
std::optional<std::string> history_url(const PageRecord& page, int delta,
                                       const std::optional<std::string>& url);

// The page that waits in a circle of its own moves stands in the history in place of another page of the
// circle that waited before it, so that a circle adds one entry at most.
void record_waiting_page(PageRecord& page);

// How far BACK goes: from a page that waits in a circle, past the circle's other pages, to the page before it
// (or to the oldest).
int steps_back(const PageRecord& page);

// Reads the saved list, and sends the page to its current entry if it has one.
void hist_init(PageRecord& top_page);

// Saves the list and empties it.
void clear_history(PageRecord& top_page);

}  // namespace vexa
