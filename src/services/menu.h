// The file manager's actions, as a context menu and as "vexa://" commands.
#pragma once

#include <string_view>

#include "page/browser_context.h"

namespace vexa {

// Fills the context-menu frame with what the page allows; it has no atoms if that is nothing, as on a page
// that is not the box's own.
void create_menu_frame(BrowserRecord& browser, const PageRecord& page);

// Runs the row of that name to its end, with its questions and its message; nothing for a page that is not
// the box's own.
void menu_process(PageRecord& page, std::string_view name);

}  // namespace vexa
