// Each page's list of the documents it has shown, with the view at which each was left. The top page's list
// outlasts the browser. backforward_history, which moves in it, is in page/upcalls.h.
#pragma once

#include "page/page_record.h"

namespace vexa {

// Makes the page's URL the newest entry, unless it is the current one.
void update_history(PageRecord& page);

enum class SaveView { IfLeaving, Always };

// Notes the scroll position and the focus in the current entry.
void backup_history(PageRecord& page, SaveView when);

// Reads the saved list, and sends the page to its current entry if it has one.
void hist_init(PageRecord& top_page);

// Saves the list and empties it.
void clear_history(PageRecord& top_page);

}  // namespace vexa
