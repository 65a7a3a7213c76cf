#include "services/drive_paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "base/files.h"
#include "base/paths.h"
#include "base/text.h"
#include "base/url.h"
#include "vexa/host.h"

namespace vexa {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kNetworkShares = "NETWORK_SHARE/";
constexpr uid_t kViewerAccount = 1001;

// A line break would let the path forge a line of the selection file or a playlist.
bool is_plain_drive_path(std::string_view path) {
    return !drive_root(std::string(path) + '/').empty() &&
           std::ranges::none_of(split(path, '/'), is_dot_name) && path.find_first_of("\r\n\0"sv) == kNotFound;
}

FileError check_on_drive(const std::string& folder) {
    if (!is_plain_drive_path(folder)) return FileError::Invalid;
    const auto real = real_path(folder);
    if (!real) return last_file_error();
    const auto drives = real_path(paths::kDrives);
    std::string_view rest = *real;
    const bool on_drive =
        drives && consume(rest, *drives) && is_plain_drive_path(paths::kDrives + std::string(rest));
    return on_drive ? FileError::None : FileError::Invalid;
}

}  // namespace

std::optional<std::string> drive_path_of(std::string_view url) {
    auto rest = after(url, paths::kDrivesUrl);
    if (!rest) rest = after(url, paths::kDrives);
    if (!rest || !rest->starts_with('/')) return std::nullopt;

    // A file URL was decoded when it was resolved. Doing it again would turn a name with '%' into another.
    std::string path = paths::kDrives + (is_file_url(url) ? std::string(*rest) : htmlunescape(*rest));
    if (path.size() >= PATH_MAX) return std::nullopt;
    return path;
}

FileError check_target_folder(const std::string& folder) {
    if (failed(check_on_drive(folder)) || !is_directory(folder)) return FileError::Invalid;
    return write_permission(folder.c_str()) == HOST_NOT_WRITABLE ? file_error(EROFS) : FileError::None;
}

FileError check_item(const std::string& item) {
    return is_plain_drive_path(item) ? check_on_drive(parent_of(item)) : FileError::Invalid;
}

std::string_view drive_root(std::string_view path) {
    std::string_view rest = path;
    if (!consume(rest, paths::kDrives) || !consume(rest, "/")) return {};
    consume(rest, kNetworkShares);
    const size_t slash = rest.find('/');
    if (slash == 0 || slash == kNotFound) return {};
    return path.substr(0, path.size() - rest.size() + slash + 1);
}

bool samerootdrive(std::string_view a, std::string_view b) {
    return !drive_root(a).empty() && drive_root(a) == drive_root(b);
}

bool same_file_system(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev;
}

std::string without_final_slash(std::string_view path) {
    return std::string(path.substr(0, path.find_last_not_of('/') + 1));
}

std::string parent_of(std::string_view path) {
    const std::string whole = without_final_slash(path);
    return without_final_slash(std::string_view(whole).substr(0, whole.rfind('/') + 1));
}

std::string name_of(std::string_view path) {
    const std::string whole = without_final_slash(path);
    return whole.substr(whole.rfind('/') + 1);
}

std::string file_target_path(std::string_view folder, std::string_view name) {
    return without_final_slash(folder).append("/").append(name);
}

bool is_taken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool is_real_folder(const std::string& path) {
    struct stat status {};
    return lstat(without_final_slash(path).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void give_to_viewer(const std::string& path) {
    [[maybe_unused]] const int refused_by_fat = lchown(path.c_str(), kViewerAccount, kViewerAccount);
}

std::optional<std::vector<std::string>> names_in(const std::string& folder) {
    const auto close_listing = [](DIR* listing) { closedir(listing); };
    const std::unique_ptr<DIR, decltype(close_listing)> listing(opendir(folder.c_str()));
    if (!listing) return std::nullopt;

    std::vector<std::string> names;
    for (errno = 0; const dirent* entry = readdir(listing.get()); errno = 0) {
        if (!is_dot_name(entry->d_name)) names.emplace_back(entry->d_name);
    }
    if (errno != 0) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

}  // namespace vexa
