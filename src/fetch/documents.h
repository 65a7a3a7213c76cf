// Fetching pages, scripts and style sheets. The browser thread waits for them, with the busy animation
// running and ESC or BACK giving up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/limits.h"
#include "page/browser_context.h"

namespace vexa {

// Fetches the page's URL into its `source`, and sets its base URL and whether it is trusted.
void vexa_open_doc(BrowserRecord& browser, PageRecord& page);

// Resolves and fetches something that a page refers to. Returns the local file, which the next fetch may
// replace.
std::optional<std::string> vexa_load_misc(BrowserRecord& browser, std::string_view url,
                                          std::string_view base);

}  // namespace vexa
