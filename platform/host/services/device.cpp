// The firmware's version, its cipher, and its kernel driver's files.
#undef _FORTIFY_SOURCE  // it would define open() inline

#include <fcntl.h>
#include <nettle/des.h>

#include <algorithm>
#include <array>
#include <cstdarg>

#include "base/files.h"
#include "base/limits.h"
#include "base/paths.h"
#include "base/text.h"
#include "vexa/host.h"

using namespace vexa;

namespace {

constexpr char kInstalledMinimum[] = "/ezr/apps/MIN_FIRMWARE_VER";

// Major, minor and date: the numbers that a firmware version begins with.
using Version = std::array<int, 3>;

std::optional<Version> read_version(const char* path) {
    const std::optional<std::string> text = read_file(path, kLongestVersionFile);
    if (!text || text->empty() || !is_digit(text->front())) return std::nullopt;
    Version version{};
    std::string_view rest = *text;
    for (int& number : version) {
        number = leading_number(rest);
        rest = skip_leading(skip_leading(rest, kDigits), "-.");
    }
    return version;
}

bool firmware_reaches(const char* minimum_file) {
    const std::optional<Version> minimum = read_version(minimum_file);
    return minimum && read_version(paths::kFirmwareVersion) >= minimum;
}

}  // namespace

int ezr_version_check(const char* minimum_file, const char* version_file) {
    const bool satisfied = minimum_file && version_file
                               ? file_exists(version_file) && firmware_reaches(minimum_file)
                               : !file_exists(kInstalledMinimum) || firmware_reaches(kInstalledMinimum);
    return satisfied ? 0 : -1;
}

// Two keys, the first used twice; each block on its own. Bytes beyond the last whole block stay as they are.
void des3_decrypt_block(uint8_t* buffer, int length, const uint8_t* key) {
    uint8_t three_keys[DES3_KEY_SIZE];
    std::copy_n(key, DES_KEY_SIZE, std::copy_n(key, HOST_DES3_KEY_SIZE, three_keys));
    des3_ctx cipher;
    des3_set_key(&cipher, three_keys);
    if (length > 0) des3_decrypt(&cipher, length - length % DES3_BLOCK_SIZE, buffer, buffer);
}

// Nothing can be added to a real /proc, and ps and the sanitizers need a real one. So this takes the place of
// the C library's open() in the whole process, and serves /proc/quorin from /etc/quorin.
extern "C" VEXA_API int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    std::string_view name = path;
    if (!consume(name, "/proc/quorin/")) return openat(AT_FDCWD, path, flags, mode);
    return openat(AT_FDCWD, std::string("/etc/quorin/").append(name).c_str(), flags, mode);
}
