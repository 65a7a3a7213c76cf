// Sending a page somewhere else. vexa_new_page is in page/upcalls.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "page/browser_context.h"

namespace vexa {

// False for a command or a Flash application, which take the place of no page.
bool is_document_url(std::string_view url);

// Has the page load the URL as its document, whatever it names: no command is run and no application started.
void load_document(PageRecord& page, std::string url, LoadFlags flags = {});

// A move of the viewer's own, which may lead to one of the box's own pages whatever page was shown.
void open_for_viewer(PageRecord& page, std::string url);

// What a move of the page's own leads to; none for a move through the history that has nowhere to go.
std::optional<std::string> destination(const PageRecord& page, const Forward& forward);

void make_move(PageRecord& page, const Forward& forward);

// Runs a row of the file manager's menu on the page, then has the page loaded again at the same view.
void run_command(PageRecord& page, std::string_view name);

// Releases the page's frames, document and layout. It keeps its URL, history and place on the screen.
void vexa_free_page(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
