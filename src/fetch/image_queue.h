// Fetching pictures. A thread runs the `wget` children; what they bring is taken into the cache, and the page
// asked for a new layout, on the browser thread.
#pragma once

#include <string_view>

#include "page/browser_context.h"

namespace vexa {

// Gives the record its cache entry, if the URL resolves against the page's base, and queues the fetch it
// needs.
void vexa_load_img(BrowserContext& context, PageRecord& page, std::string_view url, ImageRecord& record);

// Takes in the pictures that have arrived and, unless the page may skip that, waits for the rest.
void vexa_load_update(BrowserRecord& browser, PageRecord& page);

}  // namespace vexa
