// Checking a drive for errors: the services are stopped and the drive unmounted, and afterwards both are put
// back. It runs on the menu's worker thread.
#pragma once

#include <stop_token>
#include <string_view>

#include "messages/catalogue.h"

namespace vexa {

// The query names the device, its folder and its file system. Returns what to tell the viewer.
Message scan_disk(std::string_view query, const std::stop_token& stop);

// For the gravest bit of the checker's exit code.
Message scandisk_message(int exit_code);

}  // namespace vexa
