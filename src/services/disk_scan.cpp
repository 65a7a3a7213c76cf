#include "services/disk_scan.h"

#include <sys/mount.h>

#include <cerrno>

#include "base/clock.h"
#include "base/files.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/text.h"
#include "base/url.h"
#include "services/disk_checker.h"
#include "vexa/vexa.h"
#include "widgets/osd.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr size_t kDeviceNameLimit = 4;
constexpr size_t kFolderNameLimit = 18;
constexpr size_t kFileSystemNameLimit = 4;
constexpr auto kSettleTime = 2s;
constexpr int kCountdownStart = 9;

struct Drive {
    std::string device;
    std::string mount_point;
    std::string file_system;
};

std::string value_of(std::string_view query, std::string_view key, size_t limit) {
    return std::string(before(after(query, key).value_or(""), "&").substr(0, limit));
}

bool is_plain_name(std::string_view name) {
    return !name.empty() && !is_dot_name(name) && !contains(name, "/");
}

std::optional<Drive> drive_to_scan(std::string_view escaped_query) {
    const std::string query = htmlunescape(escaped_query);
    const std::string device = value_of(query, "mntdev=", kDeviceNameLimit);
    const std::string folder = value_of(query, "mntpt=", kFolderNameLimit);
    if (!is_plain_name(device) || !is_plain_name(folder)) return std::nullopt;
    return Drive{"/dev/" + device, paths::kDrives + ('/' + folder),
                 value_of(query, "mntfs=", kFileSystemNameLimit)};
}

// Returns a message if it fails.
Message umount_drive(const Drive& drive) {
    if (umount2(drive.mount_point.c_str(), MNT_DETACH) == 0) return nullptr;
    switch (errno) {
        case EPERM:
        case EACCES:
        case ENOTEMPTY: return file_no_permit;
        case EIO:
        case ENXIO:
        case EFAULT:
        case EINVAL: return file_system_fault;
        case ENOMEM: return file_no_memory;
        case EBUSY: return file_in_use;
        default: return try_again_err;
    }
}

bool remount_drive(const Drive& drive) {
    return mount(drive.device.c_str(), drive.mount_point.c_str(), drive.file_system.c_str(),
                 MS_NOATIME | MS_NODIRATIME, "") == 0;
}

void reboot_system() {
    for (int seconds = kCountdownStart; seconds >= 0; --seconds) {
        show_progress(format("Rebooting system in %ds", seconds));
        long_wait(1s);
    }
    hide_text();
    run_program({.arguments = {"reboot"}});
}

void update_webservices_pages() {
    if (!file_exists("/share/Photo/._webservices_")) return;
    run_program({.arguments = {"/opt/zeruvavu/default/webservices.cgi"},
                 .discard_output = true,
                 .discard_errors = true});
}

// Returns a message if the scan is not to take place after all.
Message take_drive_offline(const Drive& drive, const std::stop_token& stop) {
    stop_ezr();
    if (!stop.stop_requested()) return umount_drive(drive);
    show_progress(kCancellingScan);
    long_wait(1s);
    return scandisk_canceled;
}

}  // namespace

Message scan_disk(std::string_view query, const std::stop_token& stop) {
    const auto drive = drive_to_scan(query);
    if (!drive) return nullptr;
    if (const Message refusal = take_drive_offline(*drive, stop)) {
        start_ezr();
        return refusal;
    }

    const int exit_code = run_scan_process(drive->device, stop);
    long_wait(kSettleTime);
    // The checker's bits add up: errors that were corrected in a way that needs a reboot may come with others
    // that were corrected too, and then the box reboots as it says.
    if (!remount_drive(*drive) || scandisk_message(exit_code) == scandisk_fs_err_fixed_reboot) {
        reboot_system();
        return nullptr;
    }
    update_webservices_pages();
    start_ezr();
    return scandisk_message(exit_code);
}

Message scandisk_message(int exit_code) {
    using namespace check_result;
    const std::pair<int, Message> gravest_first[] = {
        {kLibraryError, scandisk_sharedlib_err}, {kCancelled, scandisk_canceled},
        {kUsageError, scandisk_syntax_err},      {kOperationError, scandisk_operation_err},
        {kLeftUnfixed, scandisk_fs_err_unfixed}, {kFixedNeedsReboot, scandisk_fs_err_fixed_reboot},
        {kFixed, scandisk_fs_err_fixed},
    };
    for (const auto& [bit, message] : gravest_first) {
        if ((exit_code & bit) != 0) return message;
    }
    return nullptr;
}

}  // namespace vexa
