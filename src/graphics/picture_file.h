// A picture file, read a piece at a time: a photo on a drive may be many times larger than what decoding it
// needs, and the box has no memory to hold it whole.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/files.h"

namespace vexa {

class PictureFile {
public:
    // Nothing unless `path` names a regular file that can be read: a page may name a pipe or a device. Only
    // the first kLongestPictureFile bytes are ever read; what lies beyond counts as missing.
    static std::optional<PictureFile> open(const std::string& path);

    size_t size() const { return size_; }
    size_t offset() const { return start_ + at_; }

    // As many bytes as there are, up to the end.
    size_t read(std::span<char> into);

    // The next byte, or -1 at the end.
    int next_byte() {
        if (at_ == filled_ && !refill()) return -1;
        return static_cast<unsigned char>(buffer_[at_++]);
    }

    // False, and nowhere, beyond the end.
    bool seek(size_t offset);
    bool skip(size_t count) { return seek(offset() + count); }

private:
    PictureFile(Descriptor file, size_t size);

    bool refill();

    Descriptor file_;
    size_t size_ = 0;
    std::vector<char> buffer_;
    size_t start_ = 0;  // of the buffer, in the file
    size_t filled_ = 0;
    size_t at_ = 0;
};

}  // namespace vexa
