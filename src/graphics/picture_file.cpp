/*
 * Serves a regular file through one buffer, a window that begins at `start_` in the file, holds
 * `filled_` bytes and has been read up to `at_`. Reading drains the window and refills it when it
 * runs out. Seeking moves within the window or empties it, and the next read then fetches from the
 * new place.
 */
#include "graphics/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/limits.h"

namespace vexa {
namespace {

constexpr size_t kPieceBytes = 16 * kKibibyte;

}  // namespace

std::optional<PictureFile> PictureFile::open(const std::string& path) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its type could
    // be checked.
    Descriptor file = open_file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file || fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Compared before it is narrowed: on the device a file may be larger than a size_t counts.
    const auto size = static_cast<uintmax_t>(status.st_size);
    return PictureFile(std::move(file), static_cast<size_t>(std::min<uintmax_t>(size, kLongestPictureFile)));
}

PictureFile::PictureFile(Descriptor file, size_t size)
    : file_(std::move(file)), size_(size), buffer_(kPieceBytes) {}

size_t PictureFile::read(std::span<char> into) {
    size_t count = 0;
    while (count < into.size()) {
        if (at_ == filled_ && !refill()) break;
        const size_t piece = std::min(into.size() - count, filled_ - at_);
        std::memcpy(into.data() + count, buffer_.data() + at_, piece);
        at_ += piece;
        count += piece;
    }
    return count;
}

bool PictureFile::seek(size_t offset) {
    if (offset > size_) {
        start_ = size_;
        filled_ = at_ = 0;
        return false;
    }
    // The window's end counts as inside: `at_` then equals `filled_`, and the next read refills.
    // With 16384 bytes held from 16384 on, a seek to 20000 only sets `at_` to 3616.
    if (offset >= start_ && offset <= start_ + filled_) {
        at_ = offset - start_;
    } else {
        start_ = offset;
        filled_ = at_ = 0;
    }
    return true;
}

// A file that shrinks while it is read ends where it now ends.
bool PictureFile::refill() {
    // Right only once the window is used up, as both callers ensure; otherwise unread bytes would
    // be passed over.
    start_ += filled_;
    filled_ = at_ = 0;
    const size_t wanted = std::min(buffer_.size(), size_ - std::min(size_, start_));
    if (wanted == 0) return false;
    ssize_t count = 0;
    do {
        count = pread(file_.get(), buffer_.data(), wanted, static_cast<off_t>(start_));
    } while (count < 0 && errno == EINTR);
    if (count <= 0) {
        // A read error counts as the end too, and later seeks beyond this point fail.
        size_ = start_;
        return false;
    }
    filled_ = static_cast<size_t>(count);
    return true;
}

}  // namespace vexa
