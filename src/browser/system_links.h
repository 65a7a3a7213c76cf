// The two kinds of link that take the whole box over for minutes.
#pragma once

#include <optional>
#include <string>

#include "page/browser_context.h"

namespace vexa {

// Starts the flasher and waits until the host stops the browser, or the flasher gives up.
void flash_firmware(const std::string& url);

void set_up_disk(BrowserRecord& browser, PageRecord& page, const std::optional<std::string>& url);

}  // namespace vexa
