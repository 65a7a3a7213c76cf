#include "browser/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "base/text.h"

namespace vexa {
namespace {

constexpr size_t kReadSize = 4096;
constexpr size_t kShortestRead = 2;
constexpr size_t kLongestLine = 16 * kReadSize;

Descriptor open_fifo(const std::string& path) {
    mkfifo(path.c_str(), kAllWrite);
    return open_file(path, O_RDONLY | O_NONBLOCK);
}

}  // namespace

LineReader::LineReader(const std::string& path) : fifo_(open_fifo(path)) {}

std::vector<std::string> LineReader::read_lines() {
    const std::string arrived = read_all(fifo_, kReadSize).value_or("");
    const std::string text = std::exchange(unfinished_, {}) + arrived;
    if (text.size() < kShortestRead) {
        skipping_ = false;
        return {};
    }

    std::vector<std::string_view> pieces = split(text, '\n');
    if (skipping_) pieces.front() = {};
    // Only a full read can have cut a line in two; after any other the last line is whole as it stands.
    if (arrived.size() == kReadSize) {
        skipping_ = (skipping_ && pieces.size() == 1) || pieces.back().size() > kLongestLine;
        if (!skipping_) unfinished_ = pieces.back();
        pieces.pop_back();
    } else {
        skipping_ = false;
    }

    std::erase(pieces, "");
    return {pieces.begin(), pieces.end()};
}

}  // namespace vexa
