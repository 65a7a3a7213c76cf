// The host's file utilities.
#include "base/files.h"

#include <mntent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "base/text.h"
#include "base/url.h"
#include "vexa/host.h"

using namespace vexa;

namespace {

bool lies_in(std::string_view path, std::string_view folder) {
    return consume(path, folder) && (path.empty() || path.starts_with('/') || folder.ends_with('/'));
}

// By the mount table, so that a box can declare a FAT drive where it could not mount one.
bool is_on_fat_drive(const char* path) {
    const std::string real = real_path(path).value_or("");
    FILE* table = setmntent("/etc/mtab", "re");
    if (!table) return false;

    bool fat = false;
    size_t longest = 0;
    mntent entry{};
    char texts[2 * PATH_MAX];
    while (getmntent_r(table, &entry, texts, sizeof texts)) {
        const std::string_view mount_point = entry.mnt_dir;
        const std::string_view type = entry.mnt_type;
        if (mount_point.size() < longest || !lies_in(real, mount_point)) continue;
        longest = mount_point.size();
        fat = type == "vfat" || type == "msdos";
    }
    endmntent(table);
    return fat;
}

}  // namespace

int isdir(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

int isfileexist(const char* path) {
    return access(path, F_OK) == 0;
}

int64_t filesize(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 ? status.st_size : -1;
}

int filereadline(int file, char* buffer, int size) {
    if (size < 1) return -1;
    const ssize_t got = read(file, buffer, size - 1);
    if (got < 0) return -1;

    char* end = std::find(buffer, buffer + got, '\n');
    const int length = static_cast<int>(end - buffer);
    if (length < got) lseek(file, length + 1 - got, SEEK_CUR);
    *end = '\0';
    return length;
}

int write_permission(const char* path) {
    if (access(path, W_OK) != 0) return HOST_NOT_WRITABLE;
    return is_on_fat_drive(path) ? HOST_WRITABLE_FAT : HOST_WRITABLE;
}

int get_partition_free_space(const char* path, int64_t* bytes) {
    struct statvfs status {};
    if (statvfs(path, &status) != 0) return -1;
    *bytes = static_cast<int64_t>(status.f_bavail) * static_cast<int64_t>(status.f_frsize);
    return 0;
}

void urldecode(char* text) {
    const std::string decoded = htmlunescape(text);
    text[decoded.copy(text, decoded.size())] = '\0';
}
