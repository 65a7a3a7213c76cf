#include "services/drive_removal.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/clock.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "base/url.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kDeviceFifo[] = "/tmp/devicepipe";
constexpr char kMountTable[] = "/etc/mtab";
constexpr char kMountList[] = "/tmp/mount";
constexpr size_t kDiskNameLength = 3;
constexpr int kUnmountSeconds = 60;

struct Mount {
    std::string disk;  // "sda" for every partition of it
    std::string folder;
};

std::optional<std::vector<Mount>> mounted_disks() {
    const auto table = read_file(kMountTable);
    if (!table) {
        std::puts("file open failed");
        return std::nullopt;
    }
    std::vector<Mount> mounts;
    for (std::string_view line : split(*table, '\n')) {
        if (!consume(line, "/dev/")) continue;
        const std::string_view disk = line.substr(0, kDiskNameLength);
        const std::string_view folder = before(after(line, " ").value_or(""), " ");
        if (std::ranges::all_of(disk, is_letter)) {
            mounts.push_back({std::string(disk), replace_all(folder, "\\040", " ")});
        }
    }
    return mounts;
}

std::optional<std::string> get_devnode(const std::string& folder_name) {
    for (const Mount& mount : mounted_disks().value_or(std::vector<Mount>())) {
        if (mount.folder.ends_with('/' + folder_name)) return mount.disk;
    }
    return std::nullopt;
}

// A table that cannot be read proves nothing.
bool check_mount(const std::string& disk) {
    const auto mounts = mounted_disks();
    return !mounts || std::ranges::count(*mounts, disk, &Mount::disk) > 0;
}

}  // namespace

std::optional<std::string> drive_named_in(std::string_view link, std::string_view kind) {
    // Wherever the link names the drives' server, whatever comes before it.
    const std::string folders = std::string(after(paths::kDrivesUrl, "://").value_or("")) + '/';
    const auto rest = after(link, folders + std::string(kind));
    if (!rest || !contains(*rest, "?")) return std::nullopt;
    return std::string(kind) + htmlunescape(rest->substr(0, rest->find_first_of("./?")));
}

Message remove_drive(const std::string& folder_name, const std::stop_token& stop) {
    const auto disk = get_devnode(folder_name);
    if (!disk) return file_no_exist;
    if (!write_to_fifo(kDeviceFifo, "remove@" + *disk + '\n')) return try_again_err;

    for (int waited = 0; check_mount(*disk); ++waited) {
        if (waited == kUnmountSeconds) return file_in_use;
        if (!long_wait(1s, stop)) return nullptr;
    }
    long_wait(1s);
    write_all(open_file("/sys/block/" + *disk + "/device/delete", O_WRONLY | O_CREAT | O_TRUNC), "1\n");
    return nullptr;
}

bool any_drive_left(std::string_view kind) {
    // The shell writes to the name as it finds it.
    if (!make_fixed_file(kMountList, kOthersRead)) return true;
    run_shell("echo `mount` > " + std::string(kMountList));
    const std::string mounts = read_fixed_file(kMountList).value_or("");
    return before(mounts, "\n").empty() || contains(mounts, kind);
}

}  // namespace vexa
