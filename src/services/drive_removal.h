// Taking a USB or SATA drive out of the system, so that it can be unplugged.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "messages/catalogue.h"

namespace vexa {

// What the folders of the two kinds of drive begin with.
constexpr std::string_view kUsbDrive = "USB_DRIVE";
constexpr std::string_view kSataDisk = "SATA_DISK";

// The folder of the drive of that kind which a link of the start page leads to.
std::optional<std::string> drive_named_in(std::string_view link, std::string_view kind);

// Returns a message unless the drive is safe to pull or the viewer has cancelled.
Message remove_drive(const std::string& folder_name, const std::stop_token& stop);

// Also writes down what is mounted now, for the web server.
bool any_drive_left(std::string_view kind);

}  // namespace vexa
