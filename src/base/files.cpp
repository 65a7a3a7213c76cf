#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/malloced.h"
#include "vexa/host.h"

namespace vexa {
namespace {

constexpr size_t kSmallestRead = 4096;
constexpr size_t kDraftLetters = 6;  // that mkostemp puts in place of the X of a draft's name

// Reads on behind what `content` holds, in growing steps. Returns as read() does.
ssize_t read_more(const Descriptor& file, std::string& content, size_t limit) {
    const size_t had = content.size();
    content.resize(std::min(limit, had + std::max(had, kSmallestRead)));
    const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), content.data() + had, content.size() - had));
    content.resize(had + static_cast<size_t>(std::max<ssize_t>(count, 0)));
    return count;
}

Descriptor open_regular(const std::string& path, int flags) {
    Descriptor file = open_file(path, O_RDONLY | O_NONBLOCK | flags);
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return file;
}

std::optional<std::string> read_regular_file(const std::string& path, size_t limit, int flags) {
    const Descriptor file = open_regular(path, flags);
    if (!file) return std::nullopt;
    return read_all(file, limit);
}

// A regular file of this user's with no other name: only its owner can have put it there, and writing to it
// changes no file elsewhere.
bool is_own_file(const Descriptor& file) {
    struct stat status {};
    return fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
           status.st_uid == geteuid();
}

bool is_own_folder(const Descriptor& folder) {
    struct stat status {};
    return fstat(folder.get(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

// Why a name could not be opened, if it is for what stands there: a link, a folder, a FIFO, a file not to be
// written.
bool is_in_the_way(int error) {
    return error == ENOENT || error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES ||
           error == EPERM || error == ETXTBSY;
}

// The folder of the browser's own fixed names, where nobody keeps anything of worth under one of them.
constexpr std::string_view kTemporaryFolder = "/tmp/";

// Whatever is at the name, without following it: a link goes without its target. A folder goes with its
// content only in /tmp: on a disk, a folder at such a name, as `/share/torrent`, may be the viewer's own, and
// is left for the name to be refused.
void remove_name(const std::string& path) {
    std::error_code ignored;
    if (path.starts_with(kTemporaryFolder)) {
        std::filesystem::remove_all(path, ignored);
    } else {
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace

Descriptor::~Descriptor() {
    const int reason = errno;
    close();
    errno = reason;
}

bool Descriptor::close() {
    return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0;
}

Descriptor open_file(const std::string& path, int flags, mode_t mode) {
    return Descriptor(static_cast<int>(TEMP_FAILURE_RETRY(open(path.c_str(), flags | O_CLOEXEC, mode))));
}

bool write_all(const Descriptor& file, std::string_view data) {
    while (!data.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.get(), data.data(), data.size()));
        if (count <= 0) return false;
        data.remove_prefix(static_cast<size_t>(count));
    }
    return true;
}

std::optional<std::string> read_all(const Descriptor& file, size_t limit) {
    std::string content;
    while (content.size() < limit) {
        const ssize_t count = read_more(file, content, limit);
        if (count < 0 && errno != EAGAIN) return std::nullopt;
        if (count <= 0) break;
    }
    return content;
}

std::optional<std::string> read_file(const std::string& path, size_t limit) {
    return read_regular_file(path, limit, 0);
}

Descriptor open_regular_file(const std::string& path) {
    return open_regular(path, 0);
}

std::string descriptor_path(const Descriptor& file) {
    return "/proc/self/fd/" + std::to_string(file.get());
}

std::optional<std::string> real_path(const Descriptor& file) {
    std::string path(PATH_MAX, '\0');
    const ssize_t length = readlink(descriptor_path(file).c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return std::nullopt;
    path.resize(static_cast<size_t>(length));
    // A name that the kernel gives no longer leads there, and "anon_inode:" and the like are no files.
    if (!path.starts_with('/')) return std::nullopt;
    return path;
}

std::optional<std::string> read_fixed_file(const std::string& path, size_t limit) {
    return read_regular_file(path, limit, O_NOFOLLOW);
}

Descriptor open_fixed_file(const std::string& path, int flags, mode_t mode) {
    // Not emptied, nor waited for as a FIFO would make a writer wait, until it is known to be the browser's
    // own. A regular file ignores O_NONBLOCK.
    const int checked = (flags & ~(O_CREAT | O_EXCL | O_TRUNC)) | O_NOFOLLOW | O_NONBLOCK;
    Descriptor file = open_file(path, checked, mode);
    // Nor is anything removed for want of memory or descriptors.
    if (!file && !is_in_the_way(errno)) return {};
    if (!is_own_file(file)) {
        file = {};
        remove_name(path);
        if ((flags & O_CREAT) == 0) return {};
        // Another thread may have made it in the meantime.
        file = open_file(path, checked | O_CREAT | O_EXCL, mode);
        if (!file && errno == EEXIST) file = open_file(path, checked, mode);
        if (!is_own_file(file)) return {};
    }
    if ((flags & O_TRUNC) != 0 && ftruncate(file.get(), 0) != 0) return {};
    fchmod(file.get(), mode);
    return file;
}

bool make_fixed_file(const std::string& path, mode_t mode) {
    return static_cast<bool>(open_fixed_file(path, O_WRONLY | O_CREAT | O_TRUNC, mode));
}

bool make_fixed_folder(const std::string& path, mode_t mode) {
    // A slash at the end would have the name followed, were it a link.
    std::string name = path;
    while (name.size() > 1 && name.ends_with('/')) name.pop_back();
    const auto open_folder = [&] { return open_file(name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW); };
    Descriptor folder = open_folder();
    if (!is_own_folder(folder)) {
        folder = {};
        remove_name(name);
        mkdir(name.c_str(), mode);
        folder = open_folder();
    }
    return is_own_folder(folder) && fchmod(folder.get(), mode) == 0;
}

Draft::Draft(std::string path, mode_t mode)
    : path_(std::move(path)),
      draft_path_(path_ + '.' + std::string(kDraftLetters, 'X')),
      file_(mkostemp(draft_path_.data(), O_CLOEXEC)) {
    take_mode(mode);
}

Draft::Draft(std::string path, std::string draft_path, mode_t mode)
    : path_(std::move(path)),
      draft_path_(std::move(draft_path)),
      file_(open_file(draft_path_, O_WRONLY | O_CREAT | O_EXCL, kOwnerOnly)) {
    take_mode(mode);
}

void Draft::take_mode(mode_t mode) {
    if (file_) {
        fchmod(file_.get(), mode);  // a FAT drive refuses, and has no modes anyway
    } else {
        draft_path_.clear();
    }
}

Draft::~Draft() {
    const int reason = errno;
    if (!draft_path_.empty()) unlink(draft_path_.c_str());
    errno = reason;
}

bool Draft::commit() {
    if (fsync(file_.get()) != 0 || !file_.close() || rename(draft_path_.c_str(), path_.c_str()) != 0) {
        return false;
    }
    draft_path_.clear();
    return true;
}

bool replace_file(const std::string& path, std::string_view content, mode_t mode) {
    Draft draft(path, mode);
    return draft.file() && write_all(draft.file(), content) && draft.commit();
}

void remove_drafts(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + '.';
    std::error_code ignored;
    for (const auto& item : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
        const std::string name = item.path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + kDraftLetters) continue;
        const Descriptor draft = open_file(item.path(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        if (is_own_file(draft)) unlink(item.path().c_str());
    }
}

std::string whole_lines_within(std::optional<std::string> content, size_t limit) {
    if (!content) return {};
    if (content->size() >= limit) content->resize(content->rfind('\n') + 1);  // npos + 1 leaves nothing
    return std::move(*content);
}

bool replace_fixed_file(const std::string& path, std::string_view content, mode_t mode) {
    if (replace_file(path, content, mode)) return true;
    if (errno != EISDIR && errno != ENOTEMPTY && errno != EEXIST) return false;
    remove_name(path);
    return replace_file(path, content, mode);
}

bool write_to_fifo(const std::string& path, std::string_view data) {
    const Descriptor fifo = open_file(path, O_WRONLY | O_NONBLOCK | O_APPEND | O_NOFOLLOW);
    struct stat status {};
    return fifo && fstat(fifo.get(), &status) == 0 && S_ISFIFO(status.st_mode) && write_to_fifo(fifo, data);
}

bool write_to_fifo(const Descriptor& fifo, std::string_view data) {
    // The reader may leave at any moment, and what the host does about SIGPIPE is not ours to change.
    sigset_t broken_pipe;
    sigset_t previous;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, &previous);

    const bool written = write_all(fifo, data);
    if (!written && errno == EPIPE) {
        const timespec at_once{};
        sigtimedwait(&broken_pipe, nullptr, &at_once);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return written;
}

bool rename_without_replacing(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A kernel or a file system that cannot rename so. A hard link takes no other file's place either.
    if (link(from.c_str(), to.c_str()) == 0) {
        unlink(from.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOSYS) return false;
    if (file_exists(to)) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> real_path(const std::string& path) {
    const Malloced resolved(realpath(path.c_str(), nullptr));
    if (!resolved) return std::nullopt;
    return resolved.get();
}

bool flush_drive(const std::string& folder) {
    const Descriptor on_drive = open_file(folder, O_RDONLY | O_DIRECTORY);
    return on_drive && syncfs(on_drive.get()) == 0;
}

bool lies_within(const std::string& path, const std::string& folder) {
    struct stat wanted {};
    if (stat(folder.c_str(), &wanted) != 0) return false;
    for (std::string step = real_path(path).value_or(""); !step.empty(); step.resize(step.rfind('/'))) {
        struct stat status {};
        if (stat(step.c_str(), &status) == 0 && status.st_dev == wanted.st_dev &&
            status.st_ino == wanted.st_ino) {
            return true;
        }
    }
    return false;
}

bool is_directory(const std::string& path) {
    return isdir(path.c_str()) != 0;
}

bool file_exists(const std::string& path) {
    return isfileexist(path.c_str()) != 0;
}

}  // namespace vexa
