// Finding the atom that the focus goes to next.
#pragma once

#include "page/upcalls.h"

namespace vexa {

// The best atom in that direction, or the next one in list order. Never a part of what has the focus.
Atom* search_focus(const PageRecord& page, FocusMove move);

// Where the focus was when the page's history entry was left.
Atom* search_saved_focus(const PageRecord& page, const HistoryEntry& entry);

}  // namespace vexa
