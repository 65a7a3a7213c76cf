// The steps of the set-up wizard that only the browser can take.
#pragma once

#include <optional>
#include <string>

#include "page/page_record.h"

namespace vexa {

// Takes the step that the link names and sends the page to the wizard page that tells the outcome.
void format_ezr(PageRecord& page, int browser_width, const std::optional<std::string>& url);

}  // namespace vexa
