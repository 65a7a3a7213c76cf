#include "host/services/settings.h"

#include <cstring>

#include "base/files.h"
#include "base/limits.h"
#include "base/text.h"
#include "vexa/host.h"

namespace vexa::host {
namespace {

// Whatever has grown in the file, a look-up reads no more than the bound, and a setting stored anew drops
// what lay past it.
std::string stored_settings() {
    return whole_lines_within(read_file(kSettingsFile, kLongestSettingsFile), kLongestSettingsFile);
}

}  // namespace

bool store_setting(std::string_view name, std::optional<std::string_view> value) {
    if (name.empty() || name.find_first_of("=\n") != kNotFound) return false;
    if (value && contains(*value, "\n")) return false;

    const std::string stored = stored_settings();
    std::string lines;
    for (const std::string_view line : split(stored, '\n')) {
        if (!line.empty() && before(line, "=") != name) lines.append(line).append("\n");
    }
    if (value) lines.append(name).append("=").append(*value).append("\n");
    return replace_file(kSettingsFile, lines, kOwnerOnly);  // some settings are passwords
}

}  // namespace vexa::host

using namespace vexa;

char* get_var_mem(const char* name) {
    const std::string stored = host::stored_settings();
    for (std::string_view line : split(stored, '\n')) {
        if (consume(line, name) && consume(line, "=")) return strndup(line.data(), line.size());
    }
    return nullptr;
}
