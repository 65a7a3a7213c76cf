#include "services/bundle_install.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "base/files.h"
#include "base/paths.h"
#include "base/settings.h"
#include "base/text.h"
#include "base/units.h"
#include "base/url.h"
#include "fetch/wget.h"
#include "services/drive_paths.h"
#include "services/image_header.h"
#include "vexa/host.h"

namespace vexa {
namespace {

using namespace std::chrono_literals;

constexpr char kDisk[] = "/ezr";
constexpr char kImage[] = "/ezr/temp_setup";
constexpr char kArchive[] = "/ezr/temp_ezr";
constexpr char kVersionFile[] = "/tmp/apps/VERSION";
constexpr char kMinimumFirmwareFile[] = "/tmp/apps/MIN_FIRMWARE_VER";

constexpr size_t kProgressLength = 6;
constexpr int kStallSeconds = 301;
constexpr size_t kBlockSize = kMebibyte;

void remove_work_files() {
    for (const char* file : {kImage, kArchive, kVersionFile, kMinimumFirmwareFile}) unlink(file);
}

std::optional<Command> fetch_command(std::string_view link) {
    const auto resolved = AnalyseURL_(link);
    if (!resolved) return std::nullopt;
    const std::string location = htmlunescape(*resolved);

    if (const auto file = after(location, kFileScheme)) {
        const auto path = real_path(std::string(*file));
        if (!path) return std::nullopt;
        // An upload in memory is moved, to make room. Anything else is somebody's own copy.
        return Command{.arguments = {path->starts_with("/tmp/") ? "mv" : "cp", *path, kImage}};
    }
    if (looks_like_option(location)) return std::nullopt;
    Command wget{.arguments = {"wget", "--progress=txt", location, "--timeout=90", "-O", kImage},
                 .discard_errors = true};
    go_directly_to_own_server(wget, location);
    return wget;
}

int install_progress(int previous) {
    const std::string text = read_fixed_file(paths::kFetchProgress, kProgressLength).value_or("");
    return text.empty() ? previous : leading_number(text);
}

// The progress file only tells that the fetch is alive. Whether it worked is for its exit status to say.
bool fetch_image(const Command& command, const WizardScreen& screen) {
    if (!make_fixed_file(paths::kFetchProgress, kOthersRead)) return false;
    Child fetch(command);
    int percent = 0;
    for (int stalled = 0; stalled < kStallSeconds && !host_asks_to_stop(); ++stalled) {
        screen.show(PACK_DOWNLOADING, percent);
        if (wait_on_screen(fetch, 1s)) break;
        if (const int now = install_progress(percent); now != percent) {
            percent = now;
            stalled = 0;
        }
    }
    if (fetch.poll() != 0) return false;
    replace_file(paths::kFetchProgress, format("%d\n", kWholePercent));
    screen.show(PACK_DOWNLOADING, kWholePercent);
    return true;
}

// Where the archive begins, if the header is that of a bundle for this box.
std::optional<off_t> archive_offset(const Descriptor& image) {
    int level = 0;
    BundleHeader header;
    if (get_header(read_all(image, kBlockSize).value_or(""), header, level) != HEADER_ACCEPTED) {
        std::puts("fail header");
        return std::nullopt;
    }
    const DataEntry entry = header.first_entry();
    if (entry.type != "ezr" || entry.size != filesize(kImage) - header.header_size) {
        std::printf("fail type=%s, size=%ld\n", entry.type.c_str(), static_cast<long>(entry.size));
        return std::nullopt;
    }
    return header.header_size;
}

bool copy_rest(const Descriptor& image, Descriptor& archive) {
    while (const auto block = read_all(image, kBlockSize)) {
        if (block->empty()) return archive.close();
        if (!write_all(archive, *block)) break;
    }
    return false;
}

bool cut_out_archive() {
    Descriptor archive = open_file(kArchive, O_WRONLY | O_CREAT | O_TRUNC, kOwnerOnly);
    const Descriptor image = open_file(kImage, O_RDONLY);
    if (!archive || !image) {
        std::puts("Can't open file at hard disk 3");
        return false;
    }
    const auto offset = archive_offset(image);
    if (!offset) return false;
    if (lseek(image.get(), *offset, SEEK_SET) == *offset && copy_rest(image, archive)) return true;
    std::puts("copy error");
    return false;
}

bool suits_firmware() {
    const auto extract = [](const char* member) {
        return pthread_system({.arguments = {"tar", "-xzf", kArchive, "-C", "/tmp", member}});
    };
    return extract("apps/VERSION") && extract("apps/MIN_FIRMWARE_VER") &&
           ezr_version_check(kMinimumFirmwareFile, kVersionFile) == 0;
}

bool unpack(OldApplications old_applications) {
    if (!pthread_system({.arguments = {"tar", "-tzf", kArchive}, .discard_output = true})) return false;
    if (old_applications == OldApplications::Remove &&
        !pthread_system({.arguments = {"rm", "-rf", "/ezr/apps"}})) {
        return false;
    }

    const char* folders = file_exists("/tmp/fullfmt") ? "auto" : "typical";
    return pthread_system({.arguments = {"tar", "-xzf", kArchive, "-C", kDisk}}) &&
           pthread_system({.arguments = {"/bin/assign_dir", folders}}) && flush_drive(kDisk);
}

}  // namespace

bool install_ezr_apps(std::string_view url, OldApplications old_applications, const WizardScreen& screen) {
    const auto link = after(url, "location=");
    if (!link) return false;
    std::printf("download link=%s\n", std::string(*link).c_str());

    remove_work_files();
    const auto command = fetch_command(*link);
    bool installed = command && fetch_image(*command, screen) && cut_out_archive() && suits_firmware();
    if (installed) {
        screen.show(PACK_INSTALLING);
        installed = unpack(old_applications);
    }
    remove_work_files();
    return installed;
}

}  // namespace vexa
