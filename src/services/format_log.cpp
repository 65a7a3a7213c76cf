/*
 * Estimates the progress of a format from the last bytes of its log. format_progress finds the
 * phase by a slash or a word in that tail, then computes the percentage from the count or lets it
 * creep by one a call. Nothing is kept here between calls, so the caller passes in the last result
 * each time.
 */
#include "services/format_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "base/units.h"

namespace vexa {
namespace {

constexpr char kFirstPartitionLog[] = "/tmp/log_hdpart1.txt";
constexpr char kSecondPartitionLog[] = "/tmp/log_hdpart2.txt";
constexpr off_t kTailLength = 29;

// Where each phase begins.
constexpr int kInodeTables = 10;
constexpr int kJournal = 70;
constexpr int kSuperblocks = 80;

std::optional<std::string> log_tail() {
    const Descriptor log = open_file(kFormatLog, O_RDONLY | O_NOFOLLOW);
    if (!log) return std::nullopt;
    lseek(log.get(), -kTailLength, SEEK_END);  // a shorter log is read from its start
    return read_all(log, kTailLength);
}

// Never goes back: creep(12, 70, 80) gives 70, later calls climb by one up to 80, and creep(85,
// 70, 80) stays at 85.
int creep(int previous, int from, int to) {
    return previous < from ? from : std::max(previous, std::min(previous + 1, to));
}

// The log shows "done/total", and takes it back with backspaces.
std::optional<int> inode_table_progress(std::string_view tail) {
    const std::string_view up_to_slash = before(tail, "/");
    const size_t separator = up_to_slash.find_last_of(" \b");
    const int total = leading_number(tail.substr(up_to_slash.size() + 1));
    // Without a separator the tail may begin inside the number, where a cut 145 would read as 45.
    if (separator == kNotFound || total == 0) return std::nullopt;
    const long long done = std::min(leading_number(up_to_slash.substr(separator + 1)), total);
    // For 45/180 this is 10 + 45 * 60 / 180 = 25. The long long keeps the product from
    // overflowing.
    return kInodeTables + static_cast<int>(done * (kJournal - kInodeTables) / total);
}

}  // namespace

std::optional<int> format_progress(int previous) {
    const auto tail = log_tail();
    if (!tail) {
        if (!file_exists(kSecondPartitionLog) && !file_exists(kFirstPartitionLog)) return std::nullopt;
        return creep(previous, 0, kInodeTables);
    }
    if (unlink(kSecondPartitionLog) == 0) unlink(kFirstPartitionLog);

    if (contains(*tail, "/")) return inode_table_progress(*tail).value_or(previous);
    if (contains(*tail, "override")) return kWholePercent;
    // Stops one short of the end, which is reported only for the word override.
    if (contains(*tail, "information")) return creep(previous, kSuperblocks, kWholePercent - 1);
    if (contains(*tail, "journal")) return creep(previous, kJournal, kSuperblocks);
    return previous;
}

}  // namespace vexa
