// Named keys and typed numbers that a page has tied to its links.
#pragma once

#include <optional>

#include "page/upcalls.h"

namespace vexa {

// Nothing comes back for a key that is no shortcut on this page. RemoteKey::None follows the number typed so
// far.
std::optional<KeyResult> tvidtick(BrowserRecord& browser, PageRecord& page, RemoteKey key);

}  // namespace vexa
