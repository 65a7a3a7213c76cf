// The settings store: a file of NAME=VALUE lines, read at every look-up so that the box's pages can change
// it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexa::host {

constexpr char kSettingsFile[] = "/var/lib/vexa/settings";

// No value removes the setting. False if it does not fit on a line or the file cannot be written.
bool store_setting(std::string_view name, std::optional<std::string_view> value);

}  // namespace vexa::host
