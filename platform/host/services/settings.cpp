#include "host/services/settings.h"

#include <cstring>

#include "base/files.h"
#include "base/text.h"
#include "vexa/host.h"

namespace vexa::host {

bool store_setting(std::string_view name, std::optional<std::string_view> value) {
    if (name.empty() || name.find_first_of("=\n") != kNotFound) return false;
    if (value && contains(*value, "\n")) return false;

    const std::string stored = read_file(kSettingsFile).value_or("");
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
    const std::string stored = read_file(host::kSettingsFile).value_or("");
    for (std::string_view line : split(stored, '\n')) {
        if (consume(line, name) && consume(line, "=")) return strndup(line.data(), line.size());
    }
    return nullptr;
}
