// A focused form control sees every key first.
#pragma once

#include <optional>

#include "page/upcalls.h"

namespace vexa {

// Nothing comes back if there is no such control or it has no use for the key.
std::optional<KeyResult> activeatomtick(BrowserRecord& browser, PageRecord& page, RemoteKey key);

}  // namespace vexa
