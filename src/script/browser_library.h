// The objects through which scripts reach the browser: `window`, `location`, `history` and `navigator`, with
// the dialogs and the timers. Their functions act on whichever page is the current one when they are called.
#pragma once

#include <string_view>

#include "engine/engine.h"

namespace vexa {

// `location` is filled from `url` this once.
void InitializeInternalLib_BrowserLib(ScriptContext& context, std::string_view url);

struct BrowserIdentity {
    std::string_view code_name;
    std::string_view name;
    std::string_view version;
    bool java_enabled = false;
};

// Fills `navigator`.
void browserGeneralInfo(ScriptContext& context, const BrowserIdentity& identity);

}  // namespace vexa
