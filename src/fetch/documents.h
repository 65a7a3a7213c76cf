// Fetching pages, scripts and style sheets. The browser thread waits for them, with the busy animation
// running and ESC or BACK giving up.
#pragma once

#include <string>
#include <string_view>

#include "base/files.h"
#include "base/limits.h"
#include "page/browser_context.h"

namespace vexa {

// Fetches the page's URL into its `source`, and sets its base URL and whether it is trusted.
void vexa_open_doc(BrowserRecord& browser, PageRecord& page);

// What a fetch has brought: the local file, opened once, if there is one. What is read from it, and judged by
// where it lies, is this file, whatever its name leads to by then; the next fetch may empty it.
struct Fetched {
    Descriptor file;
    bool given_up = false;  // by the viewer or the browser, who want no more of the page that asked for it
};

// Resolves and fetches something that a page refers to.
Fetched vexa_load_misc(BrowserRecord& browser, std::string_view url, std::string_view base);

}  // namespace vexa
