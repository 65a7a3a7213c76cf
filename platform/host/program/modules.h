// The shared objects beside the host program. Once loaded they stay.
#pragma once

#include <optional>

#include "host/desktop/desktop.h"
#include "vexa/vexa.h"

namespace vexa::host {

// What the host uses of libvexa's exports.
struct Library {
    decltype(vexa_spawn)* spawn;
    decltype(screen_saver_event)* screen_saver;
    decltype(vexa_key_waits)* key_waits;
    decltype(vexa_app)* app;
    decltype(vexa_browser)* browser;
    decltype(vexa_osd)* osd;
};

// Both say why if they fail.
std::optional<Library> load_library();
const Desktop* open_desktop();

}  // namespace vexa::host
