// Descriptors and whole files.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vexa {

constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kOthersRead = 0644;
constexpr mode_t kAllWrite = 0666;
constexpr mode_t kAllAccess = 0777;
// For a folder that everyone may write: only the owner of an item in it may remove or replace that item.
constexpr mode_t kSharedFolder = kAllAccess | S_ISVTX;

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor();  // leaves errno alone

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

    bool close();  // for writers, who must know whether the data got out

private:
    int descriptor_ = -1;
};

// Children do not inherit it. On failure errno says why.
Descriptor open_file(const std::string& path, int flags, mode_t mode = kOthersRead);

bool write_all(const Descriptor& file, std::string_view data);

// Up to `limit` bytes, stopping early at the end of the file or when a non-blocking one runs dry.
std::optional<std::string> read_all(const Descriptor& file, size_t limit = SIZE_MAX);

// Only a regular file: a page may name a pipe or a device, which would never end.
std::optional<std::string> read_file(const std::string& path, size_t limit = SIZE_MAX);
Descriptor open_regular_file(const std::string& path);

// A name that leads to the very file that the descriptor holds, in this process, however the names that led
// to it have changed since it was opened.
std::string descriptor_path(const Descriptor& file);
// Where the file that the descriptor holds was when it was opened, with every link resolved. It is the file
// that was read, not whatever the name that was opened leads to now.
std::optional<std::string> real_path(const Descriptor& file);

// The next content of a file, written beside it, so that a failure or a crash leaves the old content or the
// new.
class Draft {
public:
    Draft(std::string path, mode_t mode);
    // Under a name of the caller's, which must be free.
    Draft(std::string path, std::string draft_path, mode_t mode);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();  // removes what was not committed, and leaves errno alone

    const Descriptor& file() const { return file_; }
    bool commit();

private:
    void take_mode(mode_t mode);

    std::string path_;
    std::string draft_path_;
    Descriptor file_;
};

bool replace_file(const std::string& path, std::string_view content, mode_t mode = kOthersRead);

// Removes the drafts of `path` that a kill or a power cut left beside it, which only ever were the browser's
// own regular files.
void remove_drafts(const std::string& path);

// What a stored file gave within its bound of `limit` bytes. Where the bound cuts a line, that line goes with
// all that follows it, so that no cut line is taken for a whole one.
std::string whole_lines_within(std::optional<std::string> content, size_t limit);

// Fixed names in a folder that everyone may write, such as /tmp. Anyone may have put a link, a FIFO or a file
// of their own at such a name before the browser comes to it, and a link could lead to a viewer's file on a
// drive. None of these follows a link at the name itself. A folder in the way is removed only in /tmp; on a
// disk it may be the viewer's, and the name is refused.

// Only a regular file.
std::optional<std::string> read_fixed_file(const std::string& path, size_t limit = SIZE_MAX);

// The browser's own file at the name: anything else found there (a link, a FIFO, another user's file, a file
// with a second name) is removed first, and with O_CREAT the file is made anew. Its mode is set through the
// descriptor, whatever the umask.
Descriptor open_fixed_file(const std::string& path, int flags, mode_t mode);

// As replace_file, where whatever stands at the name gives way as it does for open_fixed_file.
bool replace_fixed_file(const std::string& path, std::string_view content, mode_t mode);

// An empty file of the browser's own, for a program that is to write to that name.
bool make_fixed_file(const std::string& path, mode_t mode);

// A folder of the browser's own, with `mode` whatever the umask; anything else at the name goes.
bool make_fixed_folder(const std::string& path, mode_t mode);

// Never blocks and raises no signal; fails if nobody is reading, or if the name holds no FIFO.
bool write_to_fifo(const std::string& path, std::string_view data);
bool write_to_fifo(const Descriptor& fifo, std::string_view data);

// Never in the place of another file: false, with errno EEXIST, if `to` is taken.
bool rename_without_replacing(const std::string& from, const std::string& to);

// With every link, "." and ".." resolved. Nothing, and errno, if there is no such file.
std::optional<std::string> real_path(const std::string& path);

// Whether `path` is `folder` or lies somewhere below it, once links are followed. By identity, not by name:
// a FAT drive ignores case, one drive may be mounted twice, and the web server sees the disk through a mount
// of its own.
bool lies_within(const std::string& path, const std::string& folder);

// Has everything written to the drive that holds the folder reach the disk.
bool flush_drive(const std::string& folder);

constexpr bool is_dot_name(std::string_view name) {
    return name == "." || name == "..";
}

bool is_directory(const std::string& path);
bool file_exists(const std::string& path);

}  // namespace vexa
