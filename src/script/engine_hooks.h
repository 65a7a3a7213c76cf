// What the script engine asks of the browser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexa {

// Script errors are reported nowhere: a viewer could do nothing about them.
void ErrorFunction(std::string_view message);

// The whole of a script file.
std::optional<std::string> ToolkitAppGetSource(const std::string& path, size_t longest);

// The seconds by which summer time is ahead at that local time, if the viewer has switched it on.
int daylight_saving_offset(uint32_t seconds_since_1900);

}  // namespace vexa
