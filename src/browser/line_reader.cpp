#include "browser/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/limits.h"
#include "base/text.h"

namespace vexa {
namespace {

constexpr size_t kReadSize = 4096;
constexpr size_t kShortestRead = 2;

// What one call finds in the FIFO.
struct Arrival {
    std::string bytes;
    bool writer_left = false;  // every writer has closed it, so what they sent is all there is
};

bool is_fifo(const Descriptor& file) {
    struct stat status {};
    return fstat(file.get(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Anything else at the name, a link or a file, is put aside for a FIFO of the browser's own.
Descriptor open_fifo(const std::string& path) {
    const auto open_reading_end = [&] { return open_file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW); };
    bool made = mkfifo(path.c_str(), kAllWrite) == 0;
    Descriptor fifo = open_reading_end();
    if (!made && !is_fifo(fifo)) {
        fifo = {};
        unlink(path.c_str());
        made = mkfifo(path.c_str(), kAllWrite) == 0;
        fifo = open_reading_end();
    }
    if (!is_fifo(fifo)) return {};
    // The umask would keep the programs of other users from writing.
    if (made) fchmod(fifo.get(), kAllWrite);
    return fifo;
}

// A FIFO without writers reads as its end; one whose writers are still there but silent, as empty.
Arrival read_arrival(const Descriptor& fifo) {
    Arrival arrival;
    if (!fifo) return arrival;
    arrival.bytes.resize(kReadSize);
    size_t count = 0;
    while (count < kReadSize) {
        const ssize_t got =
            TEMP_FAILURE_RETRY(read(fifo.get(), arrival.bytes.data() + count, kReadSize - count));
        if (got == 0) arrival.writer_left = true;
        if (got <= 0) break;
        count += static_cast<size_t>(got);
    }
    arrival.bytes.resize(count);
    return arrival;
}

std::string_view without_carriage_return(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

}  // namespace

LineReader::LineReader(const std::string& path) : fifo_(open_fifo(path)) {}

std::vector<std::string> LineReader::read_lines() {
    const Arrival arrival = read_arrival(fifo_);
    const bool resumes = !unfinished_.empty();
    const std::string text = std::exchange(unfinished_, {}) + arrival.bytes;
    // A lone byte is nothing; but the first byte of a line that is still being written is kept.
    if (!resumes && !skipping_ && text.size() < kShortestRead && arrival.writer_left) return {};

    std::vector<std::string_view> pieces = split(text, '\n');
    const std::string_view last = pieces.back();  // after the last line feed
    pieces.pop_back();
    // What a line that grew too long still had to send ends at the first line feed.
    if (skipping_ && !pieces.empty()) {
        pieces.front() = {};
        skipping_ = false;
    }

    const Clock::time_point now = Clock::now();
    if (!arrival.bytes.empty()) last_arrival_ = now;
    const bool cut = arrival.bytes.size() == kReadSize;
    const bool finished = !cut && (arrival.writer_left || now - last_arrival_ >= kUnfinishedLineWait);
    if (skipping_) {
        skipping_ = !finished;
    } else if (finished) {
        pieces.push_back(last);
    } else if (last.size() > kLongestFifoLine) {
        skipping_ = true;
    } else {
        unfinished_ = last;
    }

    std::vector<std::string> lines;
    for (const std::string_view piece : pieces) {
        const std::string_view line = without_carriage_return(piece);
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

}  // namespace vexa
